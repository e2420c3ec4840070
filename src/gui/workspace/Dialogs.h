#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "core/lists/ImportChoice.h"

class QWidget;

namespace orvanta {

// Progress of a long import or export; update() returns false once the user
// has asked to cancel.
class Progress {
public:
  virtual ~Progress() = default;
  virtual bool update(qint64 done) = 0;
};

// What a file dialog asks for: its title, the folder it opens in, its
// filters and, for saving, the name it offers.
struct FileRequest {
  QString title;
  QString folder;
  QString filter;
  QString defaultName;
};

// What to do when the workspace could not be saved at exit.
enum class SaveFailureChoice { Retry, ExportList, QuitWithoutSaving, KeepOpen };

// Every modal dialog the window opens goes through here, so that tests can
// answer them without a person.
class Dialogs {
public:
  virtual ~Dialogs() = default;
  // The chosen file, or "" when the user cancels.
  virtual QString openFile(QWidget* parent, const FileRequest& request);
  virtual QString saveFile(QWidget* parent, const FileRequest& request);
  virtual void message(QWidget* parent, const QString& text);
  virtual void about(QWidget* parent, const QString& title, const QString& text);
  // A message whose details (every line of them) can be shown and saved to
  // a text file, the save dialog opening in folder; the file saved, or "".
  virtual QString report(QWidget* parent, const QString& summary, const QString& details,
                         const QString& folder);
  virtual SaveFailureChoice saveFailed(QWidget* parent, const QString& text);
  // A question with two answers: true for `yes`, false for `no` (also when
  // the box is closed).
  virtual bool question(QWidget* parent, const QString& text, const QString& yes, const QString& no);
  virtual std::unique_ptr<Progress> progress(QWidget* parent, const QString& label, qint64 total);
  // The import preview of the file at path (its first lines and what they
  // hold in proposal; inFormat the window's): the choice made, or nullopt
  // when the user cancels.
  virtual std::optional<ImportChoice> importPreview(QWidget* parent, const QString& path,
                                                    const ImportProposal& proposal,
                                                    const RADecFormat& inFormat);
};

}  // namespace orvanta
