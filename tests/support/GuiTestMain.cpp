// The entry point of the widget test programs: one QApplication for the
// whole program, created before any test runs. Tests run headless on the
// offscreen platform unless a display is asked for explicitly.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
