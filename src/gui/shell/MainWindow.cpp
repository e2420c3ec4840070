#include "gui/shell/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QPushButton>
#include <QTableView>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <new>

#include "core/Platform.h"
#include "core/epochs/EpochPresets.h"
#include "core/formats/FormatCatalogue.h"
#include "core/frames/LongitudeLayouts.h"
#include "core/conversion/ResultHeadings.h"
#include "core/workspace/SavedWorkspace.h"
#include "gui/QtText.h"
#include "gui/DisplayText.h"
#include "gui/RowsPerStep.h"
#include "gui/epochs/EpochSelector.h"
#include "gui/formats/FormatSelector.h"
#include "gui/workspace/ConversionNotes.h"
#include "gui/workspace/Dialogs.h"
#include "gui/shell/AboutText.h"
#include "gui/shell/EditMenu.h"
#include "gui/shell/InstanceLock.h"
#include "gui/shell/SettingsLockNotice.h"
#include "gui/widgets/Popup.h"
#include "gui/workspace/FileTypes.h"
#include "gui/workspace/ListEdits.h"
#include "gui/workspace/ListFileActions.h"
#include "gui/workspace/ListFileChecks.h"
#include "gui/workspace/ManualEntryGroup.h"
#include "gui/workspace/ResultListModel.h"
#include "gui/workspace/ResultListView.h"
#include "core/workspace/ConvertedAgain.h"
#include "gui/epochs/PanelStarMotion.h"

namespace orvanta {
namespace layout = window_layout;
namespace {

QString UndoKeyText() { return QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText); }

// How much of its top edge a screen must show for the window to be dragged
// back by its title bar.
constexpr int kTitleBarGrip = 48;

// The saved list begins to arrive this long after the window was made, once
// it is shown.
constexpr int kRestoreDelayMs = 500;

// A translated "Format:" may need a few pixels more, up to the chooser
// 6 pixels to its right.
void FitToChooser(QLabel* label) {
  label->resize(std::clamp(label->sizeHint().width(), label->width(), label->width() + 5), label->height());
}

Popup* LayoutChooser(QGroupBox* group, const char* objectName) {
  auto* chooser = new Popup(group);
  chooser->setObjectName(QLatin1String(objectName));
  for (const auto& row : ListLayoutRows()) chooser->addItem(ToQString(row));
  return chooser;
}

}  // namespace

MainWindow::MainWindow(SavedWorkspace& workspace, std::string decimalSeparator, QWidget* parent)
    : QMainWindow(parent),
      workspace(workspace),
      decimalSeparator(std::move(decimalSeparator)),
      dialogs(std::make_unique<Dialogs>()) {
  setWindowTitle(tr("Orvanta"));
  // The layout was drawn for a 13-point system font of a narrow face; the
  // wider default faces of Linux desktops need a pixel less to fit the same
  // places.
  QFont windowFont = font();
  windowFont.setPixelSize(12);
  setFont(windowFont);
  buildControls();
  edits = new ListEdits(
      *list, *model, [this] { return currentConverter(); }, this);
  buildMenus();
  buildStatusBar();
  setMinimumSize(layout::kSmallestWidth, layout::kSmallestHeight + chromeHeight());
  setMaximumSize(QWIDGETSIZE_MAX, kMaximumHeight + chromeHeight());
  resize(kWidth, kHeight + chromeHeight());
  setAcceptDrops(true);
  lockNotice = new SettingsLockNotice(ToQString(workspace.settings().file().parent_path().string()), *this);
  restore = new WorkspaceRestore(
      workspace, *model, this->decimalSeparator, [this] { return restoreConverter(); }, this);
  connectHandlers();
  restore->beginAfter(kRestoreDelayMs);
}

void MainWindow::setDialogs(std::unique_ptr<Dialogs> replacement) { dialogs = std::move(replacement); }

void MainWindow::place(QWidget* widget, layout::Placement placement) {
  placements.emplace_back(widget, placement);
  widget->setGeometry(placement.left, placement.topFor(kHeight), placement.width,
                      placement.heightFor(kHeight));
}

// Controls are made in reading order, which is also the order Tab follows:
// the panels and list-file groups along the top, the list, then manual entry.
void MainWindow::buildControls() {
  scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("scroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setFocusPolicy(Qt::NoFocus);
  content = new QWidget;
  content->setMinimumSize(kWidth, kMinimumHeight);
  scroller->setWidget(content);
  setCentralWidget(scroller);
  content->installEventFilter(this);
  buildEpochsAndFormats();
  buildListFileGroups();
  buildList();
  manualEntry = new ManualEntryGroup(decimalSeparator, content);
  manualEntry->setObjectName(QStringLiteral("manualEntry"));
  layout::Placement entryPlace = layout::kManualEntry;
  entryPlace.width += manualEntry->widthGrowth();
  place(manualEntry, entryPlace);
  clearButton = new QPushButton(tr("C&lear"), content);
  clearButton->setObjectName(QStringLiteral("clearButton"));
  place(clearButton, layout::kClearButton);
  clearButton->setEnabled(false);
}

void MainWindow::buildStatusBar() {
  rowCountLabel = new QLabel(statusBar());
  rowCountLabel->setObjectName(QStringLiteral("rowCount"));
  outcomeLabel = new QLabel(statusBar());
  outcomeLabel->setObjectName(QStringLiteral("outcome"));
  outcomeLabel->setTextFormat(Qt::RichText);
  connect(outcomeLabel, &QLabel::linkActivated, this, [this] { showReport(outcomeSummary, outcomeDetails); });
  statusBar()->addWidget(outcomeLabel, 1);
  statusBar()->addPermanentWidget(rowCountLabel);
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(model, signal, this, &MainWindow::showRowCount);
  connect(model, &QAbstractItemModel::modelReset, this, &MainWindow::showRowCount);
  showRowCount();
}

void MainWindow::showRowCount() {
  rowCountLabel->setText(RowCountText(static_cast<qulonglong>(model->rowCount())));
}

// The menu bar and the status bar around the content area.
int MainWindow::chromeHeight() const {
  return menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
}

void MainWindow::buildEpochsAndFormats() {
  fromEpoch = new EpochSelector(decimalSeparator, content);
  fromEpoch->setObjectName(QStringLiteral("fromEpoch"));
  fromEpoch->setTitle(tr("Input Epoch"));
  place(fromEpoch, layout::kFromEpoch);
  toEpoch = new EpochSelector(decimalSeparator, content);
  toEpoch->setObjectName(QStringLiteral("toEpoch"));
  toEpoch->setTitle(tr("Output Epoch"));
  place(toEpoch, layout::kToEpoch);
  for (EpochSelector* selector : {fromEpoch, toEpoch}) {
    selector->setEpochYear(0);
    selector->setEpochJulian(0);
  }
  inFormat = new FormatSelector(decimalSeparator, content);
  inFormat->setObjectName(QStringLiteral("inFormat"));
  inFormat->setTitle(tr("Input Format"));
  place(inFormat, layout::kInFormat);
  outFormat = new FormatSelector(decimalSeparator, content);
  outFormat->setObjectName(QStringLiteral("outFormat"));
  outFormat->setTitle(tr("Output Format"));
  place(outFormat, layout::kOutFormat);
  inFormat->fitLabels();
  outFormat->fitLabels();
}

void MainWindow::buildList() {
  model = new ResultListModel(this);
  model->setObjectName(QStringLiteral("model"));
  list = NewResultListView(*model, content);
  place(list, layout::kList);
}

void MainWindow::buildListFileGroups() {
  importGroup = buildListFileGroup(tr("File Import"), layout::kImport, "fileFormat",
                                   tr("&Import...", "button"), importLayout, importButton);
  importButton->setObjectName(QStringLiteral("importButton"));
  exportGroup = buildListFileGroup(tr("List Export"), layout::kExport, "ListFormat", tr("E&xport..."),
                                   exportLayout, exportButton);
  exportButton->setObjectName(QStringLiteral("exportButton"));
}

QGroupBox* MainWindow::buildListFileGroup(const QString& title, const layout::ListFileGroup& places,
                                          const char* chooserName, const QString& buttonText, Popup*& chooser,
                                          QPushButton*& button) {
  auto* group = new QGroupBox(title, content);
  place(group, places.group);
  FitToChooser(layout::PlaceInGroup(new QLabel(tr("Format:"), group), places.group, places.label));
  chooser = layout::PlaceInGroup(LayoutChooser(group, chooserName), places.group, places.chooser);
  button = layout::PlaceInGroup(new QPushButton(buttonText, group), places.group, places.button);
  return group;
}

void MainWindow::buildMenus() {
  buildFileMenu();
  buildEditMenu();
  buildOptionsMenu();
  buildHelpMenu();
}

void MainWindow::buildFileMenu() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  QAction* import = file->addAction(tr("&Import..."), this, &MainWindow::importList);
  import->setShortcuts(QKeySequence::Open);
  QAction* exportItem = file->addAction(tr("&Export..."), this, &MainWindow::exportList);
  exportItem->setShortcuts(QKeySequence::SaveAs);
  file->addAction(tr("&Clear List"), this, &MainWindow::clearList);
  file->addSeparator();
  QAction* quit = file->addAction(tr("E&xit"), this, &QWidget::close);
  quit->setMenuRole(QAction::QuitRole);
  // Platforms without a standard quit key (Windows) still get Ctrl+Q.
  const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
  quit->setShortcuts(quitKeys.isEmpty() ? QList<QKeySequence>{QKeySequence(tr("Ctrl+Q"))} : quitKeys);
}

void MainWindow::buildEditMenu() {
  editMenu = new EditMenu(
      *menuBar()->addMenu(tr("&Edit")), *list, edits->undoStack(), [this] { return busy; }, this);
  editMenu->setObjectName(QStringLiteral("editMenu"));
  connect(editMenu, &EditMenu::copyRows, this, &MainWindow::copySelectedRows);
  connect(editMenu, &EditMenu::deleteRows, this, &MainWindow::deleteSelectedRows);
  connect(editMenu, &EditMenu::stepTaken, this, [this](const QString& outcome) { showOutcome(outcome); });
}

void MainWindow::buildHelpMenu() {
  QMenu* help = menuBar()->addMenu(tr("&Help"));
  QAction* about = help->addAction(tr("&About Orvanta"), this, &MainWindow::showAbout);
  about->setMenuRole(QAction::AboutRole);
}

void MainWindow::showAbout() { dialogs->about(this, tr("About Orvanta"), AboutText::text()); }

void MainWindow::buildOptionsMenu() {
  QMenu* options = menuBar()->addMenu(tr("&Options"));
  QAction* motions = options->addAction(tr("Show &Motions"));
  motions->setObjectName(QStringLiteral("showMotions"));
  motions->setCheckable(true);
  motions->setToolTip(tr("Shows each row's proper motions, parallax and radial velocity as read"));
  connect(motions, &QAction::toggled, model, &ResultListModel::setShowMotions);
  exactEpochsItem = options->addAction(tr("&Exact Epochs"));
  exactEpochsItem->setObjectName(QStringLiteral("exactEpochs"));
  exactEpochsItem->setCheckable(true);
  exactEpochsItem->setToolTip(
      tr("B and J presets are the Besselian and Julian epochs "
         "(J2000.0 = JD 2451545.0), not January 1, 0 h; the epoch box also takes "
         "B1975.5, J2016.0 or JD2460000.5, and JNow is the current instant"));
}

void MainWindow::connectHandlers() {
  connect(fromEpoch, &EpochSelector::valueChanged, this, &MainWindow::conversionChanged);
  connect(toEpoch, &EpochSelector::valueChanged, this, &MainWindow::conversionChanged);
  connect(fromEpoch, &EpochSelector::frameChanged, this, &MainWindow::frameChanged);
  connect(toEpoch, &EpochSelector::frameChanged, this, &MainWindow::frameChanged);
  connect(exactEpochsItem, &QAction::toggled, this, &MainWindow::exactEpochsChanged);
  connect(inFormat, &FormatSelector::formatChanged, manualEntry, &ManualEntryGroup::setInputFormat);
  connect(inFormat, &FormatSelector::formatChanged, this, &MainWindow::conversionChanged);
  connect(outFormat, &FormatSelector::formatChanged, this, &MainWindow::conversionChanged);
  connect(importButton, &QPushButton::clicked, this, &MainWindow::importList);
  connect(manualEntry, &ManualEntryGroup::entered, this, &MainWindow::convertPair);
  connect(manualEntry, &ManualEntryGroup::refused, this,
          [this](const QString& reason) { showOutcome(reason); });
  connect(clearButton, &QPushButton::clicked, this, &MainWindow::clearList);
  connect(exportButton, &QPushButton::clicked, this, &MainWindow::exportList);
  // An undone Clear or deletion gives the list rows again.
  connect(model, &QAbstractItemModel::modelReset, this,
          [this] { clearButton->setEnabled(model->rowCount() > 0); });
  // Stored labels that could not be put back are kept only while the list
  // is as it was restored.
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(model, signal, this, [this] { workspace.listChanged(); });
  connect(model, &QAbstractItemModel::modelReset, this, [this] { workspace.listChanged(); });
  connect(model, &QAbstractItemModel::layoutChanged, this, [this] { workspace.listChanged(); });
  connect(model, &QAbstractItemModel::dataChanged, this, [this] { workspace.listChanged(); });
  connectRestore();
  connect(lockNotice, &SettingsLockNotice::notSaving, this, &MainWindow::stopSaving);
  connect(lockNotice, &SettingsLockNotice::tookOver, this,
          [this](const QString& text) { showOutcome(text); });
}

void MainWindow::connectRestore() {
  connect(restore, &WorkspaceRestore::settling, this, &MainWindow::settleSettings);
  connect(restore, &WorkspaceRestore::waitingForRead, this,
          [this] { statusBar()->showMessage(tr("Reading the saved workspace…")); });
  connect(restore, &WorkspaceRestore::rowsArrived, this, [this](qint64 rowsRead, qint64 rowCount) {
    statusBar()->showMessage(tr("Restoring the saved list: %1 of %2 rows")
                                 .arg(QLocale().toString(rowsRead), QLocale().toString(rowCount)));
  });
  connect(restore, &WorkspaceRestore::restored, this, &MainWindow::listRestored);
  connect(restore, &WorkspaceRestore::gaveUp, this, &MainWindow::restoreGivenUp);
}

void MainWindow::open() {
  const WorkspaceState state = workspace.controls();
  restoreControls(state);
  restorePlace(state);
  applied = currentConversion();
  showEpochRangeNotes();
  manualEntry->raManual->setFocus();
  restore->windowOpened();
  tellStoredProblems(state.problems);
}

// Takes the whole settings file once it is read. The controls were opened
// on a quick look at it; in the rare file that look did not read as the
// whole read does (another program's layout, a file that could not be read),
// they open again on what the file holds.
void MainWindow::settleSettings() {
  std::vector<std::string> problems;
  if (const auto state = workspace.settle(problems)) {
    // The controls' signals must not start the restore from within here.
    const QScopedValueRollback<bool> quiet(reverting, true);
    restoreControls(*state);
    restorePlace(*state);
    applied = currentConversion();
  }
  tellStoredProblems(problems);
}

// What of the saved workspace could not be taken as stored, in one message.
void MainWindow::tellStoredProblems(const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  QStringList paragraphs;
  for (const std::string& problem : problems) paragraphs << ToQString(problem);
  dialogs->message(this, paragraphs.join(QStringLiteral("\n\n")));
}

// Each panel first opens its own controls, then takes its saved value.
// The frames come first: they decide, with the switch, how the saved
// epochs are read.
void MainWindow::restoreControls(const WorkspaceState& state) {
  exactEpochsItem->setChecked(state.exactEpochs);
  fromEpoch->setFrame(state.fromFrame);
  toEpoch->setFrame(state.toFrame);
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
  keepLongitudesInDegrees();
  importLayout->setValue(ToQString(state.importLayout));
  lastFolder = ToQString(state.lastFolder);
  manualEntry->clearFields();
  manualEntry->maskBox->setChecked(state.dataEntryMask);
  exportLayout->setValue(ToQString(state.exportLayout));
}

// A stored Galactic or ecliptic side whose format writes hours (a file
// edited by hand) goes back to FK5 rather than show longitudes as hours.
void MainWindow::keepLongitudesInDegrees() {
  for (EpochSelector* epoch : {fromEpoch, toEpoch}) {
    const FormatSelector* format = epoch == fromEpoch ? inFormat : outFormat;
    if (!LongitudeLayoutProblem(epoch->frame(), format->format().raFormat)) continue;
    showOutcome(ConversionNotes::FrameReset(epoch == fromEpoch, epoch->frame()));
    epoch->setFrame(ReferenceFrame::FK5);
  }
  setEpochReckoning(exactEpochsItem->isChecked());
  updateHeadings();
}

// A place that was never stored leaves the window where the system put it;
// one where no screen would show its title bar any more (a screen taken
// away, a damaged file) puts it on the primary screen.
void MainWindow::restorePlace(const WorkspaceState& state) {
  if (state.placed) move(state.windowLeft.value_or(x()), state.windowTop.value_or(y()));
  if (state.contentHeight && *state.contentHeight != contentHeight()) setContentHeight(*state.contentHeight);
  if (state.placed && !onAScreen()) {
    if (const QScreen* primary = QGuiApplication::primaryScreen())
      move(primary->availableGeometry().topLeft());
  }
}

// Whether some screen shows enough of the window's top edge to drag it by.
bool MainWindow::onAScreen() const {
  const QRect titleBar(pos(), QSize(width(), kTitleBarGrip));
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect shown = screen->availableGeometry().intersected(titleBar);
    if (shown.width() >= kTitleBarGrip && shown.height() > 0) return true;
  }
  return QGuiApplication::screens().isEmpty();
}

int MainWindow::contentHeight() const { return content->height(); }

void MainWindow::setContentHeight(int height) {
  resize(width(), std::clamp(height, kMinimumHeight, kMaximumHeight) + chromeHeight());
}

void MainWindow::fitScreen() {
  const QScreen* screen = this->screen();
  if (!screen) return;
  // Before the window manager has framed the window its frame is unknown;
  // a title bar and borders are allowed for.
  const QSize frame = frameGeometry().size() - size();
  const QSize room = screen->availableGeometry().size() - (frame.isEmpty() ? QSize(16, 48) : frame);
  if (width() <= room.width() && height() <= room.height()) return;
  resize(std::min(width(), room.width()), std::min(height(), room.height()));
  move(screen->availableGeometry().topLeft());
  // Typing starts in the RA field: it is scrolled into view once laid out.
  QTimer::singleShot(0, this, [this] { scroller->ensureWidgetVisible(manualEntry->raManual); });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  layoutForHeight();
}

// The content follows the scroll area's size only down to the layout's
// smallest; below it the content scrolls.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content && event->type() == QEvent::Resize) layoutForHeight();
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::layoutForHeight() {
  const int height = content->height();
  const int width = content->width();
  for (const auto& [widget, placement] : placements)
    widget->setGeometry(placement.leftFor(width), placement.topFor(height), placement.widthFor(width),
                        placement.heightFor(height));
}

CoordinateConverter MainWindow::currentConverter() {
  const double now = InstantJulianDate(platform::utcNow());
  fromEpoch->fixNow(now);
  toEpoch->fixNow(now);
  updateHeadings();
  CoordinateConverter converter(inFormat->format(), outFormat->format(), fromEpoch->framedEpoch(),
                                toEpoch->framedEpoch());
  MoveStarsAsPanelsSay(converter, *fromEpoch, *toEpoch);
  return converter;
}

void MainWindow::selectNewestRow() {
  if (model->rowCount() == 0) return;
  const QModelIndex newest = model->index(model->rowCount() - 1, 0);
  list->selectionModel()->setCurrentIndex(newest,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  list->scrollTo(newest);
}

void MainWindow::convertPair(const QString& raText, const QString& decText) {
  bringInSavedRows();
  model->appendRow(currentConverter().Convert(ToStdString(raText), ToStdString(decText)));
  selectNewestRow();
  clearButton->setEnabled(true);
  showOutcome(tr("Added %1 %2")
                  .arg(model->cellText(model->rowCount() - 1, 0), model->cellText(model->rowCount() - 1, 1)));
}

void MainWindow::updateHeadings() {
  const std::string& separator = decimalSeparator;
  model->setHeadings(FramedResultHeadings({fromEpoch->frame(), fromEpoch->epochHeading()},
                                          {toEpoch->frame(), toEpoch->epochHeading()}));
  const std::string from = FrameInstantText(fromEpoch->framedEpoch(), separator);
  const std::string to = FrameInstantText(toEpoch->framedEpoch(), separator);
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
  // While open() restores the panels one by one, the other panel may still
  // hold no epoch; open() takes the whole conversion once they are all set.
  if (reverting || restore->phase() == RestorePhase::Unopened) return;
  if (const auto problem = longitudeLayoutProblem()) {
    dialogs->message(this, *problem);
    revertConversion();
    return;
  }
  bringInSavedRows();
  if (!reconvertList()) {
    revertConversion();
    return;
  }
  applied = currentConversion();
  edits->conversionChanged();
  updateHeadings();
  showEpochRangeNotes();
}

// Galactic and ecliptic longitudes are degrees: a panel on such a frame
// needs its format's RA field in a degree layout.
std::optional<QString> MainWindow::longitudeLayoutProblem() const {
  if (auto problem = ConversionNotes::LongitudeLayoutProblem(fromEpoch->frame(), inFormat->format().raFormat))
    return problem;
  return ConversionNotes::LongitudeLayoutProblem(toEpoch->frame(), outFormat->format().raFormat);
}

// An equinox far from J2000.0 is converted all the same; the status bar
// says that the precession is not meant for it.
void MainWindow::showEpochRangeNotes() {
  const QString notes = ConversionNotes::EpochRange(fromEpoch->framedEpoch(), fromEpoch->epochHeading(),
                                                    toEpoch->framedEpoch(), toEpoch->epochHeading());
  if (!notes.isEmpty()) showOutcome(notes);
}

bool MainWindow::reconvertList() {
  const ResultTable& table = model->table();
  const std::size_t count = table.rowCount();
  if (count == 0) return true;
  const BusyGuard busyGuard(*this);
  const CoordinateConverter converter = currentConverter();
  const auto progress = dialogs->progress(this, tr("Converting the list…"), static_cast<qint64>(count));
  ResultTable converted;
  for (std::size_t first = 0; first < count; first += kRowsPerStep) {
    const std::size_t last = std::min(count, first + kRowsPerStep);
    AppendConvertedAgain(converter, table, first, last, converted);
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
  fromEpoch->setFrame(applied.fromFrame);
  toEpoch->setFrame(applied.toFrame);
  setEpochReckoning(applied.exactEpochs);
  fromEpoch->setSerialised(applied.fromEpoch);
  toEpoch->setSerialised(applied.toEpoch);
  inFormat->setFormat(applied.inFormat);
  outFormat->setFormat(applied.outFormat);
  manualEntry->setInputFormat(applied.inFormat);
  reverting = false;
  updateHeadings();
}

// Frames other than FK5 are defined at the Besselian and Julian epochs
// themselves, so with one of them in play the presets are those epochs,
// whatever the switch says; the status bar tells when that begins.
void MainWindow::frameChanged(ReferenceFrame) {
  if (reverting) return;
  const EpochReckoning before = fromEpoch->epochReckoning();
  setEpochReckoning(exactEpochsItem->isChecked());
  if (before != fromEpoch->epochReckoning() && fromEpoch->epochReckoning() == EpochReckoning::ExactEpochs)
    showOutcome(
        tr("With another frame than FK5 in play, the B and J presets stand for the Besselian "
           "and Julian epochs (J2000.0 = JD 2451545.0)"));
  conversionChanged();
}

void MainWindow::exactEpochsChanged() {
  if (reverting) return;
  setEpochReckoning(exactEpochsItem->isChecked());
  conversionChanged();
}

EpochReckoning MainWindow::effectiveReckoning(bool exactEpochs) const {
  const bool framesInPlay =
      fromEpoch->frame() != ReferenceFrame::FK5 || toEpoch->frame() != ReferenceFrame::FK5;
  return exactEpochs || framesInPlay ? EpochReckoning::ExactEpochs : EpochReckoning::CalendarDates;
}

void MainWindow::setEpochReckoning(bool exactEpochs) {
  const EpochReckoning reckoning = effectiveReckoning(exactEpochs);
  fromEpoch->setEpochReckoning(reckoning);
  toEpoch->setEpochReckoning(reckoning);
}

void MainWindow::clearList() {
  if (busy) return;
  bringInSavedRows();
  if (const std::size_t count = edits->clearAll())
    showOutcome(tr("Cleared %1 - %2 undoes it").arg(RowCountText(count), UndoKeyText()));
  clearButton->setEnabled(false);
}

void MainWindow::deleteSelectedRows() {
  if (busy) return;
  bringInSavedRows();
  if (const std::size_t count = edits->deleteSelection())
    showOutcome(tr("Deleted %1 - %2 undoes it").arg(RowCountText(count), UndoKeyText()));
  clearButton->setEnabled(model->rowCount() > 0);
}

void MainWindow::copySelectedRows() {
  if (const std::size_t count = edits->copySelection()) showOutcome(tr("Copied %1").arg(RowCountText(count)));
}

void MainWindow::showOutcome(const QString& text, const QString& details) {
  outcomeSummary = text;
  outcomeDetails = details;
  QString shown = text.toHtmlEscaped();
  if (!details.isEmpty())
    shown += QStringLiteral(" \u2013 <a href=\"details\">%1</a>").arg(tr("Details\u2026"));
  outcomeLabel->setText(shown);
}

// Said in a message; false when there is a problem.
bool MainWindow::fine(const std::optional<QString>& problem) {
  if (problem) dialogs->message(this, *problem);
  return !problem;
}

// Values written with blanks are read over several fields of a
// space-separated file, so any input format goes with any layout.
void MainWindow::importList() {
  if (busy) return;
  const ListLayout layout = ListLayoutNamed(ToStdString(importLayout->Value()));
  if (!fine(ListFileChecks::LayoutProblem(layout, false))) return;
  const QString path = dialogs->openFile(this, {tr("Import list"), lastFolder, ListFileFilter(layout), {}});
  if (path.isEmpty()) return;
  chosenFile(path);
  importFile(path);
}

void MainWindow::importFile(const QString& path) {
  if (busy) return;
  const ListLayout layout = ListLayoutNamed(ToStdString(importLayout->Value()));
  if (!fine(ListFileChecks::LayoutProblem(layout, false))) return;
  const auto choice = ChooseImportReading(path, layout, inFormat->format(), *dialogs, this);
  if (!choice) return;
  bringInSavedRows();
  if (!takeInputLayouts(*choice)) return;
  CoordinateConverter converter = currentConverter();
  InputNotation notation = choice->notation;
  if (notation.decimalSeparator.empty() && choice->format)
    notation.decimalSeparator = choice->format->NumberSeparator();
  converter.ReadInputIn(notation);
  const std::size_t first = model->table().rowCount();
  ImportOutcome outcome;
  {
    const BusyGuard busyGuard(*this);
    outcome = ImportListFile(path, layout, std::move(converter), *model, *dialogs, this, *choice);
  }
  if (outcome.rowsAdded > 0) {
    edits->rowsAdded(first, outcome.rowsAdded);
    selectNewestRow();
    clearButton->setEnabled(true);
  }
  reportImport(path, outcome);
}

void MainWindow::reportImport(const QString& path, const ImportOutcome& outcome) {
  const QString name = QFileInfo(path).fileName();
  if (!outcome.error.isEmpty()) {
    showOutcome(outcome.error);
    dialogs->message(this, outcome.error);
    return;
  }
  if (outcome.cancelled) {
    showOutcome(tr("Import of %1 cancelled; the list is as it was").arg(name));
    return;
  }
  const QString imported = tr("Imported %1 from %2").arg(RowCountText(outcome.rowsAdded), name);
  if (outcome.problems.isEmpty()) {
    showOutcome(imported);
    return;
  }
  const QString lines = LineCountText(outcome.linesNotRead);
  showOutcome(tr("%1; %2 could not be read").arg(imported, lines), outcome.details);
  showReport(outcome.problems, outcome.details);
}

// The report's Save opens in the folder last used, and a file saved there
// makes its folder the last used.
void MainWindow::showReport(const QString& summary, const QString& details) {
  const QString saved = dialogs->report(this, summary, details, lastFolder);
  if (!saved.isEmpty()) chosenFile(saved);
}

// The layouts (and the decimals, where more) a file was chosen to be read in
// become the input format's, so that the rows show their input as it was
// written; converting the list to them may be cancelled, and so the import.
bool MainWindow::takeInputLayouts(const ImportChoice& choice) {
  if (!choice.format) return true;
  const RADecFormat current = inFormat->format();
  RADecFormat taken = current;
  taken.raFormat = choice.format->raFormat;
  taken.decFormat = choice.format->decFormat;
  taken.RADecimals = std::max(current.RADecimals, choice.format->RADecimals);
  taken.DecDecimals = std::max(current.DecDecimals, choice.format->DecDecimals);
  if (taken.AsString() == current.AsString()) return true;
  inFormat->setFormat(taken);
  manualEntry->setInputFormat(inFormat->format());
  conversionChanged();
  return inFormat->format().AsString() == taken.AsString();
}

void MainWindow::chosenFile(const QString& path) { lastFolder = QFileInfo(path).absolutePath(); }

void MainWindow::exportList() {
  const ListLayout layout = ListLayoutNamed(ToStdString(exportLayout->Value()));
  // The input columns are written too.
  bringInSavedRows();
  const bool blanks = inFormat->ContainsSpaces() || outFormat->ContainsSpaces();
  if (!fine(ListFileChecks::ExportProblem(layout, blanks, model->table()))) return;
  const QString path = dialogs->saveFile(
      this, {tr("Export list"), lastFolder, ListFileFilter(layout), ListFileDefaultName(layout)});
  if (path.isEmpty()) return;
  chosenFile(path);
  QString error;
  {
    const BusyGuard busyGuard(*this);
    error = ExportListFile(path, layout, *model, *dialogs, this);
  }
  if (!error.isEmpty()) {
    showOutcome(error);
    dialogs->message(this, error);
    return;
  }
  showOutcome(
      tr("Exported %1 to %2").arg(RowCountText(model->table().rowCount()), QFileInfo(path).fileName()));
}

// The Edit items follow the focus, the selection and the undo steps; they
// go before the controls they look at.
MainWindow::~MainWindow() {
  delete editMenu;
  // The rows go with the list: the settings must not be written without them.
  workspace.listGone();
}

// Whatever changes the list waits for the saved rows, also before they
// began to arrive: a row added first would be cleared away by the restore,
// and an undo step would point at rows it never made. Until the window is
// open there is no list to change.
void MainWindow::bringInSavedRows() {
  if (restore->rowsToCome()) restore->finishNow();
}

void MainWindow::restoreRows() { restore->finishNow(); }

// The saved rows are converted as the panels stand when they begin to arrive.
CoordinateConverter MainWindow::restoreConverter() {
  arriving = currentConversion();
  return currentConverter();
}

void MainWindow::listRestored(const QStringList& problems) {
  statusBar()->clearMessage();
  applied = arriving;
  edits->forget();
  selectNewestRow();
  updateHeadings();
  if (!problems.isEmpty()) dialogs->message(this, problems.join(QStringLiteral("\n\n")));
  emit savedListRestored();
}

// Memory ran out while the saved list came back: it stays in the settings
// file as it is, and this window saves no list over it.
void MainWindow::restoreGivenUp() {
  statusBar()->clearMessage();
  edits->forget();
  updateHeadings();
  dialogs->message(this,
                   tr("There is not enough memory to restore the saved list. It stays in the settings file "
                      "as it is; rows added in this window are not saved."));
  emit savedListRestored();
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
  state.lastFolder = ToStdString(lastFolder);
  state.windowLeft = pos().x();
  state.windowTop = pos().y();
  state.contentHeight = contentHeight();
  return state;
}

// The workspace is written as the window closes, so that a failure can
// still be told, with the window back, and the list exported; false keeps
// the window open.
bool MainWindow::saveWorkspace() {
  std::string error;
  const auto saved = [this, &error] {
    // A window closed before the settings were all read stores what they
    // hold, never what a quick look at them missed.
    settleSettings();
    try {
      return workspace.save(currentState(), model->table(), error);
    } catch (const std::bad_alloc&) {
      error = ToStdString(tr("out of memory"));
      return false;
    }
  };
  while (!saved()) {
    const QString text = tr("The workspace could not be saved to %1: %2.")
                             .arg(ToQString(workspace.settings().file().string()), ToQString(error));
    show();
    switch (dialogs->saveFailed(this, text)) {
      case SaveFailureChoice::Retry:
        break;
      case SaveFailureChoice::ExportList:
        exportList();
        break;
      case SaveFailureChoice::QuitWithoutSaving:
        unsavedQuit = true;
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
  if (!closed && savesWorkspace) {
    // A long list takes seconds to write: the window goes at once, so that
    // it never stands frozen while the process finishes the save.
    hide();
    if (!saveWorkspace()) {
      event->ignore();
      return;
    }
  }
  closed = true;
  // Rows still arriving stay as they are saved: the restore's phase kept them
  // out of what was written.
  restore->stop();
  event->accept();
}

void MainWindow::checkSettingsLock(InstanceLock& lock) { lockNotice->check(lock, *dialogs); }

void MainWindow::settingsHeldElsewhere(const QString& holder, const QString& lockFile) {
  lockNotice->heldElsewhere(holder, lockFile, *dialogs);
}

// Said for as long as the window is open, beside the row count.
void MainWindow::stopSaving(const QString& note, const QString& why) {
  savesWorkspace = false;
  auto* label = new QLabel(note, statusBar());
  label->setObjectName(QStringLiteral("notSaving"));
  label->setToolTip(why);
  statusBar()->insertPermanentWidget(0, label);
}

// A drop of local files imports them in turn, as Import... does.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  const bool files = !busy && !urls.isEmpty() &&
                     std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
  if (files) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  // After the drop has ended, so that the import's progress dialog is not
  // shown inside the drag.
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) paths << url.toLocalFile();
  QTimer::singleShot(0, this, [this, paths] {
    for (const QString& path : paths) importFile(path);
  });
}

}  // namespace orvanta
