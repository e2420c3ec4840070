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
#include <QLocale>
#include <QMenuBar>
#include <QStatusBar>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <functional>

#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "core/workspace/ResultHeadings.h"
#include "core/workspace/StoredRowReader.h"
#include "core/workspace/WorkspaceState.h"
#include "gui/QtText.h"
#include "gui/epochs/EpochSelector.h"
#include "gui/formats/FormatSelector.h"
#include "gui/shell/Dialogs.h"
#include "gui/shell/Popup.h"
#include "gui/workspace/FileTypes.h"
#include "gui/workspace/ListFileActions.h"
#include "gui/workspace/ManualEntryGroup.h"
#include "gui/workspace/ResultListModel.h"

namespace orvanta {
namespace layout = window_layout;
namespace {

// Rows converted between two looks at the event loop.
constexpr std::size_t kConvertStepRows = 20000;
// Saved rows restored between two looks at the event loop while the window
// is in use.
constexpr std::size_t kRestoreStepRows = 20000;

// Children of group boxes are placed by their window coordinates.
template <typename Widget>
Widget* Child(Widget* widget, layout::Placement group, int left, int top, int width, int height) {
  widget->setGeometry(left - group.left, top - group.top, width, height);
  return widget;
}

Popup* LayoutChooser(QGroupBox* group, const char* objectName, QRect geometry) {
  auto* chooser = new Popup(group);
  chooser->setObjectName(QLatin1String(objectName));
  chooser->setGeometry(geometry);
  for (const auto& row : ListLayoutRows()) chooser->addItem(ToQString(row));
  return chooser;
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
  buildStatusBar();
  setMinimumSize(kWidth, kMinimumHeight + chromeHeight());
  setMaximumSize(kWidth, kMaximumHeight + chromeHeight());
  resize(kWidth, kHeight + chromeHeight());
  connectHandlers();
  restoreTimer.setSingleShot(true);
  restoreTimer.setInterval(500);
  restoreTimer.start();
}

void MainWindow::setDialogs(std::unique_ptr<Dialogs> replacement) { dialogs = std::move(replacement); }

void MainWindow::place(QWidget* widget, layout::Placement placement) {
  placements.emplace_back(widget, placement);
  widget->setGeometry(placement.left, placement.topFor(kHeight), placement.width,
                      placement.heightFor(kHeight));
}

void MainWindow::buildControls() {
  content = new QWidget(this);
  setCentralWidget(content);
  buildEpochsAndFormats();
  buildList();
  buildListFileGroups();
  const QPoint entryOrigin(layout::kManualEntry.left, layout::kManualEntry.topFor(kHeight));
  manualEntry = new ManualEntryGroup(entryOrigin, content);
  place(manualEntry, layout::kManualEntry);
  clearButton = new QPushButton(tr("Clear"), content);
  place(clearButton, layout::kClearButton);
  clearButton->setEnabled(false);
}

void MainWindow::buildStatusBar() {
  rowCountLabel = new QLabel(statusBar());
  rowCountLabel->setObjectName(QStringLiteral("rowCount"));
  statusBar()->addPermanentWidget(rowCountLabel);
  statusBar()->setSizeGripEnabled(false);
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(model, signal, this, &MainWindow::showRowCount);
  connect(model, &QAbstractItemModel::modelReset, this, &MainWindow::showRowCount);
  showRowCount();
}

void MainWindow::showRowCount() {
  const int rows = model->rowCount();
  rowCountLabel->setText(rows == 1 ? tr("1 row") : tr("%1 rows").arg(QLocale().toString(rows)));
}

// The menu bar and the status bar around the content area.
int MainWindow::chromeHeight() const {
  return menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
}

void MainWindow::buildEpochsAndFormats() {
  fromEpoch = new EpochSelector(content);
  fromEpoch->setTitle(tr("Input Epoch"));
  place(fromEpoch, layout::kFromEpoch);
  toEpoch = new EpochSelector(content);
  toEpoch->setTitle(tr("Output Epoch"));
  place(toEpoch, layout::kToEpoch);
  for (EpochSelector* selector : {fromEpoch, toEpoch}) {
    selector->setEpochYear(0);
    selector->setEpochJulian(0);
  }
  inFormat = new FormatSelector(content);
  inFormat->setTitle(tr("Input Format"));
  place(inFormat, layout::kInFormat);
  outFormat = new FormatSelector(content);
  outFormat->setTitle(tr("Output Format"));
  place(outFormat, layout::kOutFormat);
}

void MainWindow::buildList() {
  model = new ResultListModel(this);
  list = new QTableView(content);
  list->setObjectName(QStringLiteral("list"));
  list->setModel(model);
  // Even rows are striped: the view paints the alternate colour on odd rows,
  // so the two colours are swapped.
  QPalette palette = list->palette();
  palette.setColor(QPalette::AlternateBase, palette.color(QPalette::Base));
  palette.setColor(QPalette::Base, ResultListModel::stripeColour());
  list->setPalette(palette);
  list->setAlternatingRowColors(true);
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
  place(list, layout::kList);
}

void MainWindow::buildListFileGroups() {
  importGroup = new QGroupBox(tr("File Import"), content);
  place(importGroup, layout::kImportGroup);
  Child(new QLabel(tr("Format:"), importGroup), layout::kImportGroup, 266, 200, 50, 20);
  importLayout = LayoutChooser(importGroup, "fileFormat", {322 - 258, 202 - 173, 146, 20});
  importButton = Child(new QPushButton(tr("Import..."), importGroup), layout::kImportGroup, 478, 200, 71, 20);

  exportGroup = new QGroupBox(tr("List Export"), content);
  place(exportGroup, layout::kExportGroup);
  Child(new QLabel(tr("Format:"), exportGroup), layout::kExportGroup, 578, 200, 50, 20);
  exportLayout = LayoutChooser(exportGroup, "ListFormat", {634 - 570, 202 - 173, 147, 20});
  exportButton = Child(new QPushButton(tr("Export..."), exportGroup), layout::kExportGroup, 792, 200, 72, 20);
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
  QAction* selectAll =
      item(tr("Select &All"), QKeySequence(tr("Ctrl+A")), [](QLineEdit& field) { field.selectAll(); });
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
  buildOptionsMenu();
}

void MainWindow::buildOptionsMenu() {
  QMenu* options = menuBar()->addMenu(tr("&Options"));
  exactEpochsItem = options->addAction(tr("&Exact Epochs"));
  exactEpochsItem->setObjectName(QStringLiteral("exactEpochs"));
  exactEpochsItem->setCheckable(true);
  exactEpochsItem->setToolTip(
      tr("B and J presets are the Besselian and Julian epochs "
         "(J2000.0 = JD 2451545.0), not January 1, 0 h"));
}

void MainWindow::connectHandlers() {
  connect(fromEpoch, &EpochSelector::ValueChanged, this, &MainWindow::conversionChanged);
  connect(toEpoch, &EpochSelector::ValueChanged, this, &MainWindow::conversionChanged);
  connect(fromEpoch, &EpochSelector::FrameChanged, this, &MainWindow::frameChanged);
  connect(toEpoch, &EpochSelector::FrameChanged, this, &MainWindow::frameChanged);
  connect(exactEpochsItem, &QAction::toggled, this, &MainWindow::exactEpochsChanged);
  connect(inFormat, &FormatSelector::FormatChanged, manualEntry, &ManualEntryGroup::setInputFormat);
  connect(inFormat, &FormatSelector::FormatChanged, this, &MainWindow::conversionChanged);
  connect(outFormat, &FormatSelector::FormatChanged, this, &MainWindow::conversionChanged);
  connect(importButton, &QPushButton::clicked, this, &MainWindow::importList);
  connect(manualEntry, &ManualEntryGroup::Enter, this, &MainWindow::convertPair);
  connect(clearButton, &QPushButton::clicked, this, &MainWindow::clearList);
  connect(exportButton, &QPushButton::clicked, this, &MainWindow::exportList);
  connect(&restoreTimer, &QTimer::timeout, this, [this] {
    beginRestore();
    restoreInSteps();
  });
}

void MainWindow::open() {
  const WorkspaceState state = WorkspaceState::ReadWithoutRows(prefs);
  restoreControls(state);
  restorePlace(state);
  applied = currentConversion();
  if (!prefs.loadProblem().empty()) dialogs->message(this, ToQString(prefs.loadProblem()));
}

// Each panel first opens its own controls, then takes its saved value.
void MainWindow::restoreControls(const WorkspaceState& state) {
  exactEpochsItem->setChecked(state.exactEpochs);
  setEpochReckoning(state.exactEpochs);
  fromEpoch->open();
  fromEpoch->setSerialised(ToQString(state.fromEpoch));
  fromEpoch->setFrame(state.fromFrame);
  updateHeadings();
  toEpoch->open();
  toEpoch->setSerialised(ToQString(state.toEpoch));
  toEpoch->setFrame(state.toFrame);
  updateHeadings();
  inFormat->open();
  inFormat->setFormat(RADecFormat(state.inFormat));
  manualEntry->setInputFormat(inFormat->format());
  outFormat->open();
  outFormat->setFormat(RADecFormat(state.outFormat));
  importLayout->setValue(ToQString(state.importLayout));
  manualEntry->clearFields();
  manualEntry->maskBox->setChecked(state.dataEntryMask);
  exportLayout->setValue(ToQString(state.exportLayout));
}

// A place that was never stored leaves the window where the system put it.
void MainWindow::restorePlace(const WorkspaceState& state) {
  if (state.placed) move(state.windowLeft.value_or(x()), state.windowTop.value_or(y()));
  if (state.contentHeight && *state.contentHeight != contentHeight()) setContentHeight(*state.contentHeight);
}

int MainWindow::contentHeight() const { return content->height(); }

void MainWindow::setContentHeight(int height) {
  resize(kWidth, std::clamp(height, kMinimumHeight, kMaximumHeight) + chromeHeight());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  layoutForHeight();
}

void MainWindow::layoutForHeight() {
  const int height = content->height();
  for (const auto& [widget, placement] : placements)
    widget->setGeometry(placement.left, placement.topFor(height), placement.width,
                        placement.heightFor(height));
}

CoordinateConverter MainWindow::currentConverter() const {
  return CoordinateConverter(inFormat->format(), outFormat->format(), fromEpoch->framedEpoch(),
                             toEpoch->framedEpoch());
}

void MainWindow::selectNewestRow() {
  if (model->rowCount() == 0) return;
  const QModelIndex newest = model->index(model->rowCount() - 1, 0);
  list->selectionModel()->setCurrentIndex(newest,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  list->scrollTo(newest);
}

void MainWindow::convertPair(const QString& raText, const QString& decText) {
  if (rowRestore) restoreRows();
  model->appendRow(currentConverter().Convert(ToStdString(raText), ToStdString(decText)));
  selectNewestRow();
  clearButton->setEnabled(true);
}

void MainWindow::updateHeadings() {
  const std::string& separator = platform::decimalSeparator();
  model->setHeadings(FramedResultHeadings(fromEpoch->frame(), fromEpoch->epochYear(), toEpoch->frame(),
                                          toEpoch->epochYear(), separator));
  const std::string from = FrameInstantText(fromEpoch->frame(), fromEpoch->epochJulian(), separator);
  const std::string to = FrameInstantText(toEpoch->frame(), toEpoch->epochJulian(), separator);
  model->setHeadingToolTips({from, from, to, to});
  clearButton->setEnabled(model->rowCount() > 0);
}

// While the list is converted, read or written the window takes no input but the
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

MainWindow::Conversion MainWindow::currentConversion() const {
  return {fromEpoch->serialised(), toEpoch->serialised(), inFormat->format(),          outFormat->format(),
          fromEpoch->frame(),      toEpoch->frame(),      exactEpochsItem->isChecked()};
}

// Rows always show what their headings say: a new epoch or format converts
// the whole list again from the positions the rows were read as.
void MainWindow::conversionChanged() {
  if (reverting) return;
  if (rowRestore) restoreRows();
  if (!reconvertList()) {
    revertConversion();
    return;
  }
  applied = currentConversion();
  updateHeadings();
}

bool MainWindow::reconvertList() {
  const ResultTable& table = model->table();
  const std::size_t count = table.rowCount();
  if (count == 0) return true;
  const BusyGuard busyGuard(*this);
  const CoordinateConverter converter = currentConverter();
  const auto progress = dialogs->progress(this, tr("Converting the list…"), static_cast<qint64>(count));
  ResultTable converted;
  for (std::size_t first = 0; first < count; first += kConvertStepRows) {
    const std::size_t last = std::min(count, first + kConvertStepRows);
    for (std::size_t row = first; row < last; ++row)
      converted.append(converter.Convert(table.raHours(row), table.decDegrees(row)));
    if (last < count && !progress->update(static_cast<qint64>(last))) return false;
  }
  model->replaceRows(converted);
  return true;
}

// The panels take back what the rows were converted with; setting them
// raises the change notices again, which are ignored meanwhile.
void MainWindow::revertConversion() {
  reverting = true;
  exactEpochsItem->setChecked(applied.exactEpochs);
  setEpochReckoning(applied.exactEpochs);
  fromEpoch->setFrame(applied.fromFrame);
  toEpoch->setFrame(applied.toFrame);
  fromEpoch->setSerialised(applied.fromEpoch);
  toEpoch->setSerialised(applied.toEpoch);
  inFormat->setFormat(applied.inFormat);
  outFormat->setFormat(applied.outFormat);
  manualEntry->setInputFormat(applied.inFormat);
  reverting = false;
  updateHeadings();
}

// The hub of a frame conversion is the exact FK5 J2000.0, while the presets
// still name January 1, 0 h until the switch is on: the first time another
// frame is chosen that way, the user is told so, once.
void MainWindow::frameChanged(ReferenceFrame frame) {
  if (!reverting && frame != ReferenceFrame::FK5 && !exactEpochsItem->isChecked() && !presetsExplained) {
    presetsExplained = true;
    dialogs->message(this, tr("FK4 and ICRS positions are converted through FK5 at the Julian epoch "
                              "J2000.0 (JD 2451545.0). The epoch presets still stand for January 1, 0 h "
                              "of their year (J2000.0 is JD 2451544.5 there); choose Options > Exact "
                              "Epochs to have them stand for the Besselian and Julian epochs."));
  }
  conversionChanged();
}

void MainWindow::exactEpochsChanged() {
  if (reverting) return;
  setEpochReckoning(exactEpochsItem->isChecked());
  conversionChanged();
}

void MainWindow::setEpochReckoning(bool exactEpochs) {
  const EpochReckoning reckoning = exactEpochs ? EpochReckoning::ExactEpochs : EpochReckoning::CalendarDates;
  fromEpoch->setEpochReckoning(reckoning);
  toEpoch->setEpochReckoning(reckoning);
}

void MainWindow::clearList() {
  if (rowRestore) restoreRows();
  model->clear();
  clearButton->setEnabled(false);
}

// A list file needs a layout, and a space-separated one needs coordinates
// without blanks in every column it holds.
bool MainWindow::layoutUsable(ListLayout layout, bool coordinatesHaveBlanks) {
  if (layout == ListLayout::None) {
    dialogs->message(this, tr("Choose a list format first."));
    return false;
  }
  if (layout == ListLayout::Space && coordinatesHaveBlanks) {
    dialogs->message(
        this, ToQString(kSpaceLayoutIncompatible) + QLatin1Char('\n') + ToQString(kSpaceLayoutAlternatives));
    return false;
  }
  return true;
}

void MainWindow::importList() {
  const ListLayout layout = ListLayoutNamed(ToStdString(importLayout->Value()));
  if (!layoutUsable(layout, inFormat->ContainsSpaces())) return;
  if (rowRestore) restoreRows();
  const QString path = dialogs->openFile(this, FileTypes::Any().filter());
  if (path.isEmpty()) return;
  ImportOutcome outcome;
  {
    const BusyGuard busyGuard(*this);
    outcome = ImportListFile(path, layout, currentConverter(), *model, *dialogs, this);
  }
  if (outcome.rowsAdded > 0) {
    selectNewestRow();
    clearButton->setEnabled(true);
  }
  if (!outcome.error.isEmpty())
    dialogs->message(this, outcome.error);
  else if (!outcome.problems.isEmpty())
    dialogs->report(this, outcome.problems, outcome.details);
}

void MainWindow::exportList() {
  const ListLayout layout = ListLayoutNamed(ToStdString(exportLayout->Value()));
  // The input columns are written too.
  if (!layoutUsable(layout, inFormat->ContainsSpaces() || outFormat->ContainsSpaces())) return;
  if (rowRestore) restoreRows();
  const QString path = dialogs->saveFile(this, FileTypes::Text().filter(), QStringLiteral("list.txt"));
  if (path.isEmpty()) return;
  QString error;
  {
    const BusyGuard busyGuard(*this);
    error = ExportListFile(path, layout, *model, *dialogs, this);
  }
  if (!error.isEmpty()) dialogs->message(this, error);
}

// The saved rows, converted as the list stood when they began to arrive.
class MainWindow::RowRestore {
public:
  RowRestore(const Preferences& prefs, CoordinateConverter converter, Conversion conversion)
      : reader(prefs), converter(std::move(converter)), conversion(std::move(conversion)) {}

  // Appends the next rows to the model; false once they are all in.
  bool step(ResultListModel& model) {
    stored.clear();
    const bool more = reader.step(kRestoreStepRows, stored);
    for (const StoredRow& row : stored) {
      batch.append(row.positioned ? converter.Convert(row.raHours, row.decDegrees)
                                  : converter.Convert(row.ra, row.dec));
    }
    model.appendRows(batch);
    return more;
  }

  StoredRowReader reader;
  const CoordinateConverter converter;
  const Conversion conversion;

private:
  std::vector<StoredRow> stored;
  ResultTable batch;
};

MainWindow::~MainWindow() = default;

void MainWindow::beginRestore() {
  restoreTimer.stop();
  model->clear();
  rowRestore = std::make_unique<RowRestore>(prefs, currentConverter(), currentConversion());
}

void MainWindow::restoreStep() {
  if (!rowRestore) return;
  if (!rowRestore->step(*model)) {
    finishRestore();
    return;
  }
  statusBar()->showMessage(tr("Restoring the saved list: %1 of %2 rows")
                               .arg(QLocale().toString(static_cast<qint64>(rowRestore->reader.rowsRead())),
                                    QLocale().toString(static_cast<qint64>(rowRestore->reader.rowCount()))));
}

void MainWindow::restoreInSteps() {
  restoreStep();
  if (rowRestore) QTimer::singleShot(0, this, &MainWindow::restoreInSteps);
}

void MainWindow::finishRestore() {
  statusBar()->clearMessage();
  applied = rowRestore->conversion;
  rowRestore.reset();
  selectNewestRow();
  contentsLoaded = true;
  updateHeadings();
}

void MainWindow::restoreRows() {
  if (!rowRestore) beginRestore();
  while (rowRestore) restoreStep();
}

WorkspaceState MainWindow::currentState() const {
  WorkspaceState state;
  state.fromEpoch = ToStdString(fromEpoch->serialised());
  state.toEpoch = ToStdString(toEpoch->serialised());
  state.inFormat = inFormat->format().AsString();
  state.outFormat = outFormat->format().AsString();
  state.dataEntryMask = manualEntry->maskBox->isChecked();
  state.importLayout = ToStdString(importLayout->Value());
  state.exportLayout = ToStdString(exportLayout->Value());
  state.fromFrame = fromEpoch->frame();
  state.toFrame = toEpoch->frame();
  state.exactEpochs = exactEpochsItem->isChecked();
  state.windowLeft = pos().x();
  state.windowTop = pos().y();
  state.contentHeight = contentHeight();
  if (contentsLoaded) state.listRows = &model->table();
  return state;
}

// The workspace is written as the window closes, so that a failure can
// still be told and the list exported; false keeps the window open.
bool MainWindow::saveWorkspace() {
  while (!prefs.Close()) {
    const QString text = tr("The workspace could not be saved to %1: %2.")
                             .arg(ToQString(prefs.file().string()), ToQString(prefs.lastError()));
    switch (dialogs->saveFailed(this, text)) {
      case SaveFailureChoice::Retry:
        break;
      case SaveFailureChoice::ExportList:
        exportList();
        break;
      case SaveFailureChoice::QuitWithoutSaving:
        return true;
      case SaveFailureChoice::KeepOpen:
        return false;
    }
  }
  return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (busy) {
    event->ignore();
    return;
  }
  if (!closed) {
    currentState().Write(prefs);
    if (!saveWorkspace()) {
      event->ignore();
      return;
    }
    closed = true;
  }
  // Rows still arriving stay as they are saved: contentsLoaded kept them
  // out of what was written.
  rowRestore.reset();
  event->accept();
}

}  // namespace orvanta
