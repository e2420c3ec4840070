# Every text of the window that goes through tr() is in each .ts file,
# translated, and no .ts entry is left over from a text the window no longer
# has: lupdate run on copies of the .ts files must change nothing to mark.
# Run as: cmake -DLUPDATE=... -DSOURCE=... -DWORK=<scratch folder> -P TextsTranslated.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB originals ${SOURCE}/translations/*.ts)
file(COPY ${originals} DESTINATION ${WORK})
file(GLOB copies ${WORK}/*.ts)
execute_process(COMMAND ${LUPDATE} -silent -locations none -no-ui-lines -I ${SOURCE}/src ${SOURCE}/src/gui
                        ${SOURCE}/src/app -ts ${copies}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status})")
endif()
set(problems "")
foreach(copy ${copies})
  file(READ ${copy} text)
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation type=\"(unfinished|vanished|obsolete)\""
         marked "${text}")
  foreach(entry ${marked})
    get_filename_component(name ${copy} NAME)
    string(REGEX REPLACE "</source>.*type=\"([a-z]+)\"" " (\\1)" entry "${entry}")
    string(APPEND problems "\n  ${name}: ${entry}")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "texts to translate or to remove "
                      "(cmake --build build --target orvanta_lupdate, then translate):${problems}")
endif()
