#include "gui/shell/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <functional>

#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "core/workspace/ResultHeadings.h"
#include "gui/QtText.h"
#include "gui/epochs/EpochSelector.h"
#include "gui/formats/FormatSelector.h"
#include "gui/shell/Dialogs.h"
#include "gui/shell/Popup.h"
#include "gui/workspace/FileTypes.h"
#include "gui/workspace/ListFileActions.h"
#include "gui/workspace/ManualEntryGroup.h"
#include "gui/workspace/ResultListModel.h"
#include "gui/workspace/WorkspaceKeys.h"

namespace orvanta {
namespace keys = workspace_keys;
namespace {

constexpr QPoint kManualEntryOrigin(20, 471);

QGroupBox* GroupBox(const QString& title, QWidget* parent, QRect geometry) {
  auto* box = new QGroupBox(title, parent);
  box->setGeometry(geometry);
  return box;
}

// Children of group boxes are laid out in window coordinates.
template <typename Widget>
Widget* Child(Widget* widget, QGroupBox* group, int left, int top, int width, int height) {
  widget->setGeometry(left - group->x(), top - group->y(), width, height);
  return widget;
}

void FillLayoutRows(Popup& chooser) {
  for (const auto& row : ListLayoutRows()) chooser.addItem(ToQString(row));
}

// A stored number as the window reads it: the leading decimal number of the
// text, truncated, kept within what a screen coordinate can be.
int StoredWholeNumber(const std::string& text) {
  const double value = RADecFormat().StrToDbl(text);
  if (!(value == value)) return 0;
  return static_cast<int>(std::clamp(value, -1.0e6, 1.0e6));
}

}  // namespace

MainWindow::MainWindow(Preferences& prefs, QWidget* parent)
    : QMainWindow(parent), prefs(prefs), dialogs(std::make_unique<Dialogs>()) {
  setWindowTitle(tr("Orvanta"));
  // The layout was drawn for a 13-point system font of a narrow face; the
  // wider default faces of Linux desktops need a pixel less to fit the same
  // places.
  QFont windowFont = font();
  windowFont.setPixelSize(12);
  setFont(windowFont);
  buildMenus();
  buildControls();
  const int menuHeight = menuBar()->sizeHint().height();
  setMinimumSize(kWidth, kMinimumHeight + menuHeight);
  setMaximumSize(kWidth, kMaximumHeight + menuHeight);
  resize(kWidth, kHeight + menuHeight);
  connectHandlers();
  OpenTimer.setSingleShot(true);
  OpenTimer.setInterval(500);
  OpenTimer.start();
}

MainWindow::~MainWindow() = default;

void MainWindow::setDialogs(std::unique_ptr<Dialogs> replacement) { dialogs = std::move(replacement); }

void MainWindow::buildControls() {
  content = new QWidget(this);
  setCentralWidget(content);

  fromEpoch = new EpochSelector(content);
  fromEpoch->setGeometry(20, 14, 226, 103);
  fromEpoch->setTitle(tr("Input Epoch"));
  toEpoch = new EpochSelector(content);
  toEpoch->setGeometry(20, 129, 226, 103);
  toEpoch->setTitle(tr("Output Epoch"));
  for (EpochSelector* selector : {fromEpoch, toEpoch}) {
    selector->setEpochYear(0);
    selector->setEpochJulian(0);
  }
  inFormat = new FormatSelector(content);
  inFormat->setGeometry(258, 14, 300, 158);
  inFormat->setTitle(tr("Input Format"));
  outFormat = new FormatSelector(content);
  outFormat->setGeometry(570, 14, 303, 158);
  outFormat->setTitle(tr("Output Format"));

  model = new ResultListModel(this);
  list = new QTableView(content);
  list->setObjectName(QStringLiteral("list"));
  list->setModel(model);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  list->horizontalHeader()->setSectionsMovable(false);
  list->horizontalHeader()->setHighlightSections(false);
  list->verticalHeader()->setVisible(false);
  list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list->verticalHeader()->setDefaultSectionSize(20);
  list->setSortingEnabled(false);
  list->setWordWrap(false);

  importGroup = GroupBox(tr("File Import"), content, {258, 173, 300, 59});
  Child(new QLabel(tr("Format:"), importGroup), importGroup, 266, 200, 50, 20);
  fileFormat = Child(new Popup(importGroup), importGroup, 322, 202, 146, 20);
  fileFormat->setObjectName(QStringLiteral("fileFormat"));
  FillLayoutRows(*fileFormat);
  FileImportBtn = Child(new QPushButton(tr("Import..."), importGroup), importGroup, 478, 200, 71, 20);

  manualEntry = new ManualEntryGroup([this] { return inFormat->format(); }, kManualEntryOrigin, content);
  manualEntry->setGeometry(kManualEntryOrigin.x(), kManualEntryOrigin.y(), 562, 59);

  ClearListButton = new QPushButton(tr("Clear"), content);
  ClearListButton->setGeometry(802, 478, 71, 20);
  ClearListButton->setEnabled(false);

  exportGroup = GroupBox(tr("List Export"), content, {570, 173, 303, 59});
  Child(new QLabel(tr("Format:"), exportGroup), exportGroup, 578, 200, 50, 20);
  ListFormat = Child(new Popup(exportGroup), exportGroup, 634, 202, 147, 20);
  ListFormat->setObjectName(QStringLiteral("ListFormat"));
  FillLayoutRows(*ListFormat);
  ExportListBtn = Child(new QPushButton(tr("Export..."), exportGroup), exportGroup, 792, 200, 72, 20);
}

void MainWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  QAction* quit = file->addAction(tr("E&xit"), this, &QWidget::close);
  quit->setMenuRole(QAction::QuitRole);

  // The Edit items act on the text field that has the focus.
  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  auto focusedField = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
  auto item = [&](const QString& text, QKeySequence shortcut, std::function<void(QLineEdit&)> command) {
    QAction* action = edit->addAction(text, this, [focusedField, command] {
      if (QLineEdit* field = focusedField()) command(*field);
    });
    action->setShortcut(shortcut);
    return action;
  };
  QAction* undo = item(tr("&Undo"), QKeySequence(tr("Ctrl+Z")), [](QLineEdit& field) { field.undo(); });
  edit->addSeparator();
  QAction* cut = item(tr("Cu&t"), QKeySequence(tr("Ctrl+X")), [](QLineEdit& field) { field.cut(); });
  QAction* copy = item(tr("&Copy"), QKeySequence(tr("Ctrl+C")), [](QLineEdit& field) { field.copy(); });
  QAction* paste = item(tr("&Paste"), QKeySequence(tr("Ctrl+V")), [](QLineEdit& field) { field.paste(); });
  QAction* remove = item(tr("&Delete"), QKeySequence(), [](QLineEdit& field) { field.del(); });
  edit->addSeparator();
  QAction* selectAll = item(tr("Select &All"), QKeySequence(tr("Ctrl+A")), [](QLineEdit& field) { field.selectAll(); });
  // Enabled only where they can act, so that outside a text field the keys
  // reach the focused control (Ctrl+A selects every row of the list).
  auto update = [=] {
    QLineEdit* field = focusedField();
    const bool writable = field && !field->isReadOnly();
    const bool selection = field && field->hasSelectedText();
    undo->setEnabled(writable && field->isUndoAvailable());
    cut->setEnabled(writable && selection);
    copy->setEnabled(selection);
    paste->setEnabled(writable && !QApplication::clipboard()->text().isEmpty());
    remove->setEnabled(writable && selection);
    selectAll->setEnabled(field && !field->text().isEmpty());
  };
  connect(edit, &QMenu::aboutToShow, this, update);
  // The text field handles its own editing keys; the menu's shortcuts only
  // need to stand aside when no field has the focus.
  auto standAside = [=] {
    const bool inField = focusedField() != nullptr;
    for (QAction* action : {undo, cut, copy, paste, remove, selectAll}) action->setEnabled(inField);
  };
  connect(qApp, &QApplication::focusChanged, this, standAside);
  standAside();
}

void MainWindow::connectHandlers() {
  connect(fromEpoch, &EpochSelector::ValueChanged, this, &MainWindow::EpochChange);
  connect(fromEpoch, &EpochSelector::Open, this, &MainWindow::fromEpoch_Open);
  connect(toEpoch, &EpochSelector::ValueChanged, this, &MainWindow::EpochChange);
  connect(toEpoch, &EpochSelector::Open, this, &MainWindow::toEpoch_Open);
  connect(inFormat, &FormatSelector::FormatChanged, manualEntry, &ManualEntryGroup::startFormatChangeTimer);
  connect(inFormat, &FormatSelector::Open, this, &MainWindow::inFormat_Open);
  connect(outFormat, &FormatSelector::Open, this, &MainWindow::outFormat_Open);
  connect(FileImportBtn, &QPushButton::clicked, this, &MainWindow::FileImportBtn_Action);
  connect(manualEntry, &ManualEntryGroup::Enter, this, &MainWindow::ConvertCoordinates);
  connect(ClearListButton, &QPushButton::clicked, this, &MainWindow::ClearListButton_Action);
  connect(ExportListBtn, &QPushButton::clicked, this, &MainWindow::ExportListBtn_Action);
  connect(&OpenTimer, &QTimer::timeout, this, &MainWindow::OpenTimer_Action);
}

void MainWindow::open() {
  fromEpoch->open();
  toEpoch->open();
  inFormat->open();
  outFormat->open();
  fileFormat_Open(*fileFormat);
  manualEntry->raManual_Open();
  manualEntry->decManual_Open();
  DataEntryMask_Open();
  fileFormat_Open(*ListFormat);
  Event_Open();
}

int MainWindow::contentHeight() const { return content->height(); }

void MainWindow::setContentHeight(int height) {
  resize(kWidth, std::clamp(height, kMinimumHeight, kMaximumHeight) + menuBar()->sizeHint().height());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  layoutForHeight();
}

// Only the list grows with the window; the manual-entry group and the Clear
// button keep their distance to the bottom edge.
void MainWindow::layoutForHeight() {
  const int height = content->height();
  list->setGeometry(20, 244, 853, std::max(0, height - 328));
  manualEntry->move(20, height - 79);
  ClearListButton->move(802, height - 72);
}

CoordinateConverter MainWindow::currentConverter() const {
  return CoordinateConverter(inFormat->format(), outFormat->format(), fromEpoch->epochJulian(),
                             toEpoch->epochJulian());
}

void MainWindow::selectNewestRow() {
  if (model->rowCount() == 0) return;
  const QModelIndex newest = model->index(model->rowCount() - 1, 0);
  list->selectionModel()->setCurrentIndex(
      newest, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  list->scrollTo(newest);
}

void MainWindow::ConvertCoordinates(const QString& raText, const QString& decText) {
  model->appendRow(currentConverter().Convert(ToStdString(raText), ToStdString(decText)));
  selectNewestRow();
  ClearListButton->setEnabled(true);
}

void MainWindow::EpochChange() {
  model->setHeadings(ResultHeadings(fromEpoch->epochYear(), toEpoch->epochYear(),
                                    platform::decimalSeparator()));
  ClearListButton->setEnabled(model->rowCount() > 0);
}

void MainWindow::ClearListButton_Action() {
  model->clear();
  ClearListButton->setEnabled(false);
}

// While a list file is read or written the window takes no input but the
// progress dialog's Cancel: a second import, Clear or closing the window
// would act on a list that is still changing.
class MainWindow::BusyGuard {
public:
  explicit BusyGuard(MainWindow& window) : window(window) {
    window.busy = true;
    window.content->setEnabled(false);
    window.menuBar()->setEnabled(false);
  }
  ~BusyGuard() {
    window.content->setEnabled(true);
    window.menuBar()->setEnabled(true);
    window.busy = false;
  }

private:
  MainWindow& window;
};

void MainWindow::FileImportBtn_Action() {
  const ListLayout layout = ListLayoutNamed(ToStdString(fileFormat->Value()));
  if (layout == ListLayout::Space && inFormat->ContainsSpaces()) {
    dialogs->message(this, ToQString(kSpaceLayoutIncompatible));
    return;
  }
  const QString path = dialogs->openFile(this, FileTypes::Any().filter());
  if (path.isEmpty()) return;
  ImportOutcome outcome;
  {
    const BusyGuard busyGuard(*this);
    outcome = ImportListFile(path, layout, currentConverter(), *model, *dialogs, this);
  }
  if (outcome.rowsAdded > 0) {
    selectNewestRow();
    ClearListButton->setEnabled(true);
  }
  if (!outcome.error.isEmpty()) dialogs->message(this, outcome.error);
  else if (!outcome.problems.isEmpty()) dialogs->message(this, outcome.problems);
}

void MainWindow::ExportListBtn_Action() {
  const ListLayout layout = ListLayoutNamed(ToStdString(ListFormat->Value()));
  if (layout == ListLayout::Space && outFormat->ContainsSpaces()) {
    dialogs->message(this, ToQString(kSpaceLayoutIncompatible));
    return;
  }
  const QString path = dialogs->saveFile(this, FileTypes::Text().filter(), QStringLiteral("list.txt"));
  if (path.isEmpty()) return;
  QString error;
  {
    const BusyGuard busyGuard(*this);
    error = ExportListFile(path, layout, *model, *dialogs, this);
  }
  if (!error.isEmpty()) dialogs->message(this, error);
}

void MainWindow::fromEpoch_Open() {
  fromEpoch->setSerialised(ToQString(prefs.TextValue(keys::kFromEpoch, "")));
  EpochChange();
}

void MainWindow::toEpoch_Open() {
  toEpoch->setSerialised(ToQString(prefs.TextValue(keys::kToEpoch, "")));
  EpochChange();
}

void MainWindow::inFormat_Open() {
  inFormat->setFormat(RADecFormat(prefs.TextValue(keys::kInFormat, keys::kDefaultInFormat)));
  manualEntry->startFormatChangeTimer();
}

void MainWindow::outFormat_Open() {
  outFormat->setFormat(RADecFormat(prefs.TextValue(keys::kOutFormat, keys::kDefaultOutFormat)));
}

void MainWindow::fileFormat_Open(Popup& chooser) {
  chooser.setValue(ToQString(prefs.TextValue(ToStdString(chooser.objectName()), keys::kDefaultListLayout)));
}

void MainWindow::DataEntryMask_Open() {
  manualEntry->DataEntryMask->setChecked(prefs.BooleanValue(keys::kDataEntryMask, keys::kDefaultDataEntryMask));
}

// A key that was never stored leaves the window where the system put it.
void MainWindow::Event_Open() {
  const QPoint origin = pos();
  const int left = StoredWholeNumber(prefs.TextValue(keys::kWindowLeft, std::to_string(origin.x())));
  const int top = StoredWholeNumber(prefs.TextValue(keys::kWindowTop, std::to_string(origin.y())));
  const int height = StoredWholeNumber(prefs.TextValue(keys::kWindowHeight, std::to_string(contentHeight())));
  const bool placed = !prefs.Value(keys::kWindowLeft, Variant()).isNil() ||
                      !prefs.Value(keys::kWindowTop, Variant()).isNil();
  if (placed) move(left, top);
  if (height != contentHeight()) setContentHeight(height);
}

void MainWindow::OpenTimer_Action() { LoadContents(); }

void MainWindow::LoadContents() {
  model->clear();
  // Every saved row has two keys, so a count beyond the number of keys can
  // only come from a damaged file; it must not fill the list with millions
  // of "0" rows.
  const std::int64_t count = std::clamp<std::int64_t>(prefs.IntegerValue(keys::kContentsCount, 0), 0,
                                                      static_cast<std::int64_t>(prefs.KeyCount()));
  const CoordinateConverter converter = currentConverter();
  ResultTable rows;
  for (std::int64_t i = 0; i < count; ++i) {
    const std::string index = std::to_string(i);
    rows.append(converter.Convert(prefs.TextValue(keys::kContentsRA + index, keys::kDefaultContentsText),
                                  prefs.TextValue(keys::kContentsDec + index, keys::kDefaultContentsText)));
  }
  model->appendRows(rows);
  selectNewestRow();
  contentsLoaded = true;
  EpochChange();
}

void MainWindow::SaveContents() {
  const ResultTable& table = model->table();
  prefs.SetValue(keys::kContentsCount, static_cast<std::int64_t>(table.rowCount()));
  for (std::size_t i = 0; i < table.rowCount(); ++i) {
    const std::string index = std::to_string(i);
    prefs.SetValue(keys::kContentsRA + index, std::string(table.cell(i, 0)));
    prefs.SetValue(keys::kContentsDec + index, std::string(table.cell(i, 1)));
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (busy) {
    event->ignore();
    return;
  }
  if (!closed) {
    Event_Close();
    controlsClose();
    closed = true;
  }
  event->accept();
}

void MainWindow::Event_Close() {
  prefs.SetValue(keys::kWindowLeft, std::to_string(pos().x()));
  prefs.SetValue(keys::kWindowTop, std::to_string(pos().y()));
  prefs.SetValue(keys::kWindowHeight, std::to_string(contentHeight()));
  if (contentsLoaded) SaveContents();
}

void MainWindow::controlsClose() {
  prefs.SetValue(keys::kFromEpoch, ToStdString(fromEpoch->serialised()));
  prefs.SetValue(keys::kToEpoch, ToStdString(toEpoch->serialised()));
  prefs.SetValue(keys::kInFormat, inFormat->format().AsString());
  prefs.SetValue(keys::kOutFormat, outFormat->format().AsString());
  prefs.SetValue(keys::kDataEntryMask, manualEntry->DataEntryMask->isChecked());
  prefs.SetValue(keys::kFileFormat, ToStdString(fileFormat->Value()));
  prefs.SetValue(keys::kListFormat, ToStdString(ListFormat->Value()));
}

}  // namespace orvanta
