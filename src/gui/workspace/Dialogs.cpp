/*
 * Wraps Qt's standard dialogs for the window: file choosers, plain and detailed messages, a
 * save-failure choice, a yes/no question, a progress dialog and the import preview. Each function
 * builds its dialog, runs it modally and turns the button pressed into a return value, so callers
 * never handle QMessageBox or QFileDialog themselves. report chains into saveFile and
 * WriteFileAtomically when the user asks to keep the details.
 */
#include "gui/workspace/Dialogs.h"

#include "core/AtomicFileWriter.h"
#include "gui/DisplayText.h"
#include "gui/QtText.h"
#include "gui/workspace/ImportPreviewDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

namespace orvanta {
namespace {

// Scales the work to the dialog's int range; the dialog itself appears only
// when the work is going to take longer than a moment.
class DialogProgress : public Progress {
public:
  // total is kept at least 1 so that update never divides by zero.
  DialogProgress(QWidget* parent, const QString& label, qint64 total)
      : dialog(label, QObject::tr("Cancel"), 0, 1000, parent), total(total > 0 ? total : 1) {
    dialog.setWindowModality(Qt::WindowModal);
    // The dialog shows only when the work is expected to last longer than 400 ms. With auto-close
    // and auto-reset off, the dialog does not close or reset on reaching the maximum, so
    // wasCanceled stays readable.
    dialog.setMinimumDuration(400);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setValue(0);
  }
  bool update(qint64 done) override {
    // Progress is scaled to 0–1000: a total of 2500 and done 1250 give 500, and any done past the
    // total stays at 1000.
    dialog.setValue(static_cast<int>(std::min<qint64>(1000, done * 1000 / total)));
    // Running the event loop here redraws the dialog and lets its Cancel button be clicked; once
    // it has been clicked, update returns false.
    QCoreApplication::processEvents();
    return !dialog.wasCanceled();
  }

private:
  QProgressDialog dialog;
  qint64 total;
};

}  // namespace

QString Dialogs::openFile(QWidget* parent, const FileRequest& request) {
  return QFileDialog::getOpenFileName(parent, request.title, request.folder, request.filter);
}

QString Dialogs::saveFile(QWidget* parent, const FileRequest& request) {
  // With no folder, the default name alone is the starting path; otherwise the name is joined to
  // the folder.
  const QString start =
      request.folder.isEmpty() ? request.defaultName : QDir(request.folder).filePath(request.defaultName);
  return QFileDialog::getSaveFileName(parent, request.title, start, request.filter);
}

void Dialogs::about(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::about(parent, title, text);
}

void Dialogs::message(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
  box.exec();
}

QString Dialogs::report(QWidget* parent, const QString& summary, const QString& details,
                        const QString& folder) {
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), summary,
                  QMessageBox::Ok | QMessageBox::Save, parent);
  box.setDetailedText(details);
  // Only Save goes on to ask for a file. The path comes back only when the details were written,
  // and is empty otherwise.
  if (box.exec() != QMessageBox::Save) return {};
  const QString path =
      saveFile(parent, {QObject::tr("Save the lines that could not be read"), folder,
                        QObject::tr("Text files (*.txt);;All files (*)"), QStringLiteral("problems.txt")});
  if (path.isEmpty()) return {};
  if (!WriteFileAtomically(ToStdString(path), ToStdString(details))) {
    message(parent, QObject::tr("Cannot write %1.").arg(path));
    return {};
  }
  return path;
}

SaveFailureChoice Dialogs::saveFailed(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::NoButton,
                  parent);
  QPushButton* retry = box.addButton(QMessageBox::Retry);
  QPushButton* exportList = box.addButton(QObject::tr("Export List..."), QMessageBox::ActionRole);
  QPushButton* quit = box.addButton(QObject::tr("Quit Without Saving"), QMessageBox::DestructiveRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(retry);
  box.exec();
  if (box.clickedButton() == retry) return SaveFailureChoice::Retry;
  if (box.clickedButton() == exportList) return SaveFailureChoice::ExportList;
  if (box.clickedButton() == quit) return SaveFailureChoice::QuitWithoutSaving;
  // Cancel, or any other way out of the box, gives KeepOpen.
  return SaveFailureChoice::KeepOpen;
}

bool Dialogs::question(QWidget* parent, const QString& text, const QString& yes, const QString& no) {
  QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text, QMessageBox::NoButton,
                  parent);
  QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
  QPushButton* noButton = box.addButton(no, QMessageBox::RejectRole);
  // The no button is both default and escape, so Enter, Escape and closing the box all answer no.
  box.setDefaultButton(noButton);
  box.setEscapeButton(noButton);
  box.exec();
  return box.clickedButton() == yesButton;
}

std::unique_ptr<Progress> Dialogs::progress(QWidget* parent, const QString& label, qint64 total) {
  return std::make_unique<DialogProgress>(parent, label, total);
}

std::optional<ImportChoice> Dialogs::importPreview(QWidget* parent, const QString& path,
                                                   const ImportProposal& proposal,
                                                   const RADecFormat& inFormat) {
  ImportPreviewDialog dialog(proposal, inFormat, parent);
  dialog.setWindowTitle(QObject::tr("Import %1").arg(QuotedFileName(path)));
  // A rejected preview gives std::nullopt.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choice();
}

}  // namespace orvanta
