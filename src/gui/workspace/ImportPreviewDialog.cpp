/*
 * Drives the import preview. The constructor builds the choosers, the table and the buttons, shows
 * the proposal, and then connects the controls: a change to most of them runs choiceChanged, while
 * a change of list layout runs listLayoutChanged and guesses again. choiceChanged rebuilds an
 * ImportChoice from the controls with choice(). From that choice it refreshes the OK button, the
 * column names, the field cells, the RA and Dec readings and the question label. The updating flag
 * is raised while showProposal sets the controls, so the signals those settings emit do nothing;
 * showProposal then ends with one choiceChanged of its own.
 */
#include "gui/workspace/ImportPreviewDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/lists/ListLineConverter.h"
#include "gui/QtText.h"

namespace orvanta {
namespace {

// No column of the table grows wider than this; a longer text shows whole
// in its tooltip.
constexpr int kWidestColumn = 260;
// Upper bound of the RA and Dec field-count spin boxes, so a value spans one to three fields.
constexpr int kMostValueFields = 3;

// Widens to its longest item; the column choosers' texts are set later by nameColumns and change
// with the heading box.
QComboBox* Chooser(const char* objectName) {
  auto* chooser = new QComboBox;
  chooser->setObjectName(QLatin1String(objectName));
  chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return chooser;
}

// The range starts at 1, so a value always takes at least its own column.
QSpinBox* FieldCount(const char* objectName) {
  auto* count = new QSpinBox;
  count->setObjectName(QLatin1String(objectName));
  count->setRange(1, kMostValueFields);
  count->setSuffix(QObject::tr(" field(s)"));
  count->setToolTip(QObject::tr("How many fields the value is written over, from its column on"));
  return count;
}

// An unreadable reading is drawn in messageColour(), and its whole text goes into a tooltip
// because kWidestColumn may clip the cell.
QTableWidgetItem* ReadingItem(const CoordinateReading& reading) {
  auto* item = new QTableWidgetItem(ToQString(reading.text));
  if (!reading.readable) {
    item->setForeground(ImportPreviewDialog::messageColour());
    item->setToolTip(item->text());
  }
  return item;
}

// Items hold only the names as text, so ChooseText and choice() find and read the layouts by their
// text.
void FillLayouts(QComboBox* chooser, const std::vector<std::string>& names) {
  for (const std::string& name : names) chooser->addItem(ToQString(name));
}

// findText gives -1 for a name that is not listed, which leaves the chooser unchosen and so keeps
// OK disabled.
void ChooseText(QComboBox* chooser, const std::string& text) {
  chooser->setCurrentIndex(chooser->findText(ToQString(text)));
}

// "None", or the chosen column.
std::optional<std::size_t> ChosenOrNone(const QComboBox* chooser) {
  // Index 0 is "None" and -1 means nothing is chosen; any other index k stands for column k-1, so
  // index 3 gives column 2.
  if (chooser->currentIndex() <= 0) return std::nullopt;
  return static_cast<std::size_t>(chooser->currentIndex() - 1);
}

// The inverse of ChosenOrNone: column 2 gives index 3, and no column gives 0 ("None").
int NoneOrColumn(const std::optional<std::size_t>& column) {
  return column ? static_cast<int>(*column) + 1 : 0;
}

// The same order as motionChoosers() and the role names in nameColumns, so index i means the same
// field in each.
std::array<std::optional<std::size_t>, 4> MotionFields(const MotionColumns& motion) {
  return {motion.pmRa, motion.pmDec, motion.parallax, motion.radialVelocity};
}

// For example {"RA", "Dec"} gives "RA; Dec" for the found label.
QString Joined(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << ToQString(text);
  return list.join(QStringLiteral("; "));
}

}  // namespace

// lines is declared before preview, so preview is built on the member that the lines were moved
// into. found is then moved out of proposal, so showProposal below must read the member and not
// proposal.found.
ImportPreviewDialog::ImportPreviewDialog(ImportProposal proposal, RADecFormat inFormat, QWidget* parent)
    : QDialog(parent),
      lines(std::move(proposal.lines)),
      preview(lines, proposal.choice.layout),
      found(std::move(proposal.found)),
      inFormat(std::move(inFormat)) {
  setObjectName(QStringLiteral("importPreview"));
  buildChoosers();
  buildTable();
  buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(chooserRows());
  layout->addWidget(foundLabel);
  layout->addWidget(questionLabel);
  layout->addWidget(table);
  layout->addWidget(buttons);
  resize(900, 520);

  // The signals are connected only after the first proposal is shown; showProposal itself ends
  // with one choiceChanged, which sets OK and fills the table.
  showProposal(proposal.choice, found, proposal.askRAUnit);
  for (QComboBox* chooser : {raLayout, decLayout, raColumn, decColumn, labelColumn, pmRaColumn, pmDecColumn,
                             parallaxColumn, rvColumn})
    connect(chooser, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::choiceChanged);
  for (QSpinBox* count : {raFields, decFields})
    connect(count, &QSpinBox::valueChanged, this, &ImportPreviewDialog::choiceChanged);
  for (QCheckBox* box : {headingBox, decimalComma})
    connect(box, &QCheckBox::toggled, this, &ImportPreviewDialog::choiceChanged);
  // Only the list layout triggers a new guess of what the lines hold, instead of just rereading
  // the current choice.
  connect(listLayout, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::listLayoutChanged);
}

void ImportPreviewDialog::buildChoosers() {
  listLayout = Chooser("listLayout");
  // Each item's data is the layout's enum value, which showProposal finds with findData and
  // choice() reads back with currentData.
  for (const auto& name : kListLayoutNames)
    listLayout->addItem(ToQString(name.chooserText), static_cast<int>(name.layout));
  raLayout = Chooser("raLayout");
  FillLayouts(raLayout, RADecFormat::SupportedRAFormats());
  // Shown while the RA layout's index is -1, which showProposal sets when the RA unit is open.
  raLayout->setPlaceholderText(tr("hours or degrees?"));
  decLayout = Chooser("decLayout");
  FillLayouts(decLayout, RADecFormat::SupportedDecFormats());
  decimalComma = new QCheckBox(tr("Decimal comma"));
  decimalComma->setObjectName(QStringLiteral("decimalComma"));
  raColumn = Chooser("raColumn");
  decColumn = Chooser("decColumn");
  labelColumn = Chooser("labelColumn");
  pmRaColumn = Chooser("pmRaColumn");
  pmRaColumn->setToolTip(tr("Proper motion in RA (μα cos δ), in milliarcseconds a year"));
  pmDecColumn = Chooser("pmDecColumn");
  pmDecColumn->setToolTip(tr("Proper motion in Dec, in milliarcseconds a year"));
  parallaxColumn = Chooser("parallaxColumn");
  parallaxColumn->setToolTip(tr("Parallax, in milliarcseconds"));
  rvColumn = Chooser("rvColumn");
  rvColumn->setToolTip(tr("Radial velocity, in km/s"));
  raFields = FieldCount("raFields");
  decFields = FieldCount("decFields");
  headingBox = new QCheckBox(tr("First line is a heading"));
  headingBox->setObjectName(QStringLiteral("firstLineIsHeading"));
  foundLabel = new QLabel;
  foundLabel->setObjectName(QStringLiteral("found"));
  foundLabel->setWordWrap(true);
  questionLabel = new QLabel;
  questionLabel->setObjectName(QStringLiteral("question"));
  questionLabel->setWordWrap(true);
  // The question text is drawn in the same colour as the unreadable readings.
  QPalette palette = questionLabel->palette();
  palette.setColor(QPalette::WindowText, messageColour());
  questionLabel->setPalette(palette);
}

QLayout* ImportPreviewDialog::chooserRows() {
  auto* grid = new QGridLayout;
  // Puts each label one grid column to the left of its control and makes it that control's buddy.
  const auto add = [grid](int row, int column, const QString& text, QWidget* chooser) {
    auto* label = new QLabel(text);
    label->setBuddy(chooser);
    grid->addWidget(label, row, column);
    grid->addWidget(chooser, row, column + 1);
  };
  add(0, 0, tr("List layout:"), listLayout);
  add(0, 2, tr("RA layout:"), raLayout);
  add(0, 5, tr("Dec layout:"), decLayout);
  grid->addWidget(decimalComma, 0, 8);
  add(1, 0, tr("Label column:"), labelColumn);
  add(1, 2, tr("RA column:"), raColumn);
  grid->addWidget(raFields, 1, 4);
  add(1, 5, tr("Dec column:"), decColumn);
  grid->addWidget(decFields, 1, 7);
  grid->addWidget(headingBox, 1, 8);
  add(2, 0, tr("pmRA column:"), pmRaColumn);
  add(2, 2, tr("pmDec column:"), pmDecColumn);
  add(2, 5, tr("Parallax column:"), parallaxColumn);
  add(2, 8, tr("RV column:"), rvColumn);
  // The spare column 9 takes all the extra width, which keeps the controls packed to the left.
  grid->setColumnStretch(9, 1);
  return grid;
}

// Cells can be neither edited nor selected; the table only shows the lines and their readings.
void ImportPreviewDialog::buildTable() {
  table = new QTableWidget;
  table->setObjectName(QStringLiteral("previewTable"));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setWordWrap(false);
  table->verticalHeader()->setDefaultSectionSize(20);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  table->horizontalHeader()->setStretchLastSection(true);
}

// The controls show a proposal: a guess's columns, layouts and notation,
// the RA layout left unchosen while the guess leaves its unit open.
void ImportPreviewDialog::showProposal(const ImportChoice& proposed, const ListGuess& guess, bool askRAUnit) {
  // Raised so that the signals from every setCurrentIndex, setValue and setChecked below return
  // early in choiceChanged and listLayoutChanged.
  updating = true;
  listLayout->setCurrentIndex(listLayout->findData(static_cast<int>(proposed.layout)));
  // The preview must be split with the proposed layout before fillColumnChoosers, because the
  // column count, and so the chooser items, depend on it.
  preview = ListPreview(lines, proposed.layout);
  fillColumnChoosers();
  // raColumn and decColumn have no "None" item, so a column number is their index; labelColumn is
  // shifted by one for its "None".
  raColumn->setCurrentIndex(static_cast<int>(proposed.columns.raColumn));
  decColumn->setCurrentIndex(static_cast<int>(proposed.columns.decColumn));
  labelColumn->setCurrentIndex(
      proposed.columns.labelColumn ? static_cast<int>(*proposed.columns.labelColumn) + 1 : 0);
  showMotion(proposed.motion);
  raFields->setValue(static_cast<int>(proposed.columns.raFields));
  decFields->setValue(static_cast<int>(proposed.columns.decFields));
  headingBox->setChecked(proposed.headingLine);
  // A proposal that carries no format of its own falls back to the window's inFormat.
  proposedFormat = proposed.format.value_or(inFormat);
  proposedNotation = proposed.notation;
  ChooseText(raLayout, proposedFormat.raFormat);
  // Index -1 shows the placeholder; showQuestion then asks about the unit, and OK stays disabled
  // until the user chooses.
  if (askRAUnit) raLayout->setCurrentIndex(-1);
  ChooseText(decLayout, proposedFormat.decFormat);
  // The proposed notation's separator wins; when it is empty, the format's number separator sets
  // the decimal comma box.
  const std::string separator = proposedNotation.decimalSeparator.empty()
                                    ? std::string(proposedFormat.NumberSeparator())
                                    : proposedNotation.decimalSeparator;
  decimalComma->setChecked(separator == ",");
  // For example, found {"RA", "Dec"} shows "Found: RA; Dec.", and an empty found clears the label.
  foundLabel->setText(guess.found.empty() ? QString() : tr("Found: %1.").arg(Joined(guess.found)));
  updating = false;
  // One refresh for all the settings above, which the updating flag kept from running one at a
  // time.
  choiceChanged();
}

// Sets each motion chooser to "None" or to its column shifted by one.
void ImportPreviewDialog::showMotion(const MotionColumns& motion) {
  const auto fields = MotionFields(motion);
  for (std::size_t i = 0; i < fields.size(); ++i)
    motionChoosers()[i]->setCurrentIndex(NoneOrColumn(fields[i]));
}

MotionColumns ImportPreviewDialog::chosenMotion() const {
  return {ChosenOrNone(pmRaColumn), ChosenOrNone(pmDecColumn), ChosenOrNone(parallaxColumn),
          ChosenOrNone(rvColumn)};
}

// Items are added with no text; nameColumns names them on every choiceChanged, because a name
// includes the heading when the heading box is checked.
void ImportPreviewDialog::fillColumnChoosers() {
  for (QComboBox* chooser : {raColumn, decColumn, labelColumn}) chooser->clear();
  for (QComboBox* chooser : motionChoosers()) chooser->clear();
  // Only labelColumn and the motion choosers start with "None"; RA and Dec always need a column.
  labelColumn->addItem(tr("None"));
  for (QComboBox* chooser : motionChoosers()) chooser->addItem(tr("None"));
  const int columns = static_cast<int>(preview.columnCount());
  for (int column = 0; column < columns; ++column)
    for (QComboBox* chooser :
         {raColumn, decColumn, labelColumn, pmRaColumn, pmDecColumn, parallaxColumn, rvColumn})
      chooser->addItem(QString());
  // Shows at most kShownLines rows; the columns are the file's fields plus the two reading columns
  // in front.
  table->setRowCount(static_cast<int>(std::min(preview.lineCount(), kShownLines)));
  table->setColumnCount(columns + 2);
}

// Another list layout splits the lines anew: what they hold is looked for again.
void ImportPreviewDialog::listLayoutChanged() {
  // Ignored while showProposal sets listLayout itself.
  if (updating) return;
  ListFacts facts;
  facts.layout = static_cast<ListLayout>(listLayout->currentData().toInt());
  facts.localSeparator = inFormat.decimalSeparator;
  // The new guess uses every line held, not only the shown ones, and takes the window's decimal
  // separator as the local one.
  found = GuessListReading(lines, facts);
  // The fresh guess replaces whatever the user had chosen; the RA chooser is left unchosen when
  // the guess leaves the unit open.
  showProposal(ChoiceOf(found), found, found.raUnitOpen);
}

ImportChoice ImportPreviewDialog::choice() const {
  ImportChoice chosen;
  chosen.layout = static_cast<ListLayout>(listLayout->currentData().toInt());
  // max(0, …) turns the -1 of an empty chooser, as with a file of no columns, into column 0.
  chosen.columns.raColumn = static_cast<std::size_t>(std::max(0, raColumn->currentIndex()));
  chosen.columns.decColumn = static_cast<std::size_t>(std::max(0, decColumn->currentIndex()));
  chosen.columns.raFields = static_cast<std::size_t>(raFields->value());
  chosen.columns.decFields = static_cast<std::size_t>(decFields->value());
  chosen.columns.labelColumn = ChosenOrNone(labelColumn);
  chosen.motion = chosenMotion();
  chosen.headingLine = headingBox->isChecked();
  // Starts from the proposed format, so a layout chooser left at -1 keeps the proposed layout.
  RADecFormat format = proposedFormat;
  if (raLayout->currentIndex() >= 0) format.raFormat = ToStdString(raLayout->currentText());
  if (decLayout->currentIndex() >= 0) format.decFormat = ToStdString(decLayout->currentText());
  // A notation no layout is stays only while its nearest layout is chosen.
  chosen.notation.ra = format.raFormat == proposedFormat.raFormat ? proposedNotation.ra : nullptr;
  // The same rule for Dec: choosing a Dec layout other than the proposed one drops the proposed
  // Dec notation (nullptr).
  chosen.notation.dec = format.decFormat == proposedFormat.decFormat ? proposedNotation.dec : nullptr;
  // The separator is always one character: ',' when the box is checked, '.' otherwise.
  chosen.notation.decimalSeparator.assign(1, decimalComma->isChecked() ? ',' : '.');
  // Read with the separator chosen, shown with the window's.
  format.localised = inFormat.localised;
  format.decimalSeparator = inFormat.decimalSeparator;
  // format is set on every call, which showReadings relies on when it dereferences chosen.format.
  chosen.format = format;
  return chosen;
}

void ImportPreviewDialog::choiceChanged() {
  // Returns early while showProposal sets the controls.
  if (updating) return;
  const ImportChoice chosen = choice();
  const ListColumns& columns = chosen.columns;
  // The chosen columns and their spans must fit within the fields that the preview split the lines
  // into.
  const bool fits = columns.fieldsNeeded() <= preview.columnCount();
  // Both layouts must be chosen, so an RA unit that is still open keeps OK disabled.
  const bool chosenLayouts = raLayout->currentIndex() >= 0 && decLayout->currentIndex() >= 0;
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  const auto motionFields = MotionFields(chosen.motion);
  // True when any chosen motion column falls within the fields taken by RA or Dec.
  const bool motionInPosition = std::any_of(motionFields.begin(), motionFields.end(), [&](const auto& field) {
    return field && columns.inPosition(*field);
  });
  // OK needs all four conditions: the columns fit, RA, Dec and the label do not overlap, no motion
  // column lies in RA or Dec, and both layouts are chosen.
  ok->setEnabled(fits && !columns.overlap() && !motionInPosition && chosenLayouts);
  // Only overlap and a motion clash get a tooltip, with overlap checked first; a choice that does
  // not fit or lacks a layout leaves OK disabled with no tooltip.
  ok->setToolTip(columns.overlap()  ? tr("RA, Dec and the label must be different columns")
                 : motionInPosition ? tr("A motion column cannot be a column of RA or Dec")
                                    : QString());
  nameColumns(chosen);
  showFields(chosen);
  showReadings(chosen);
  showQuestion(chosen);
  // Widths follow the new contents first, then each is capped at kWidestColumn so that one long
  // field cannot push the rest out of sight.
  table->resizeColumnsToContents();
  for (int column = 0; column < table->columnCount(); ++column)
    table->setColumnWidth(column, std::min(table->columnWidth(column), kWidestColumn));
}

void ImportPreviewDialog::showQuestion(const ImportChoice& chosen) {
  QStringList questions;
  if (raLayout->currentIndex() < 0)
    questions << tr("The RA values could be hours or degrees: choose the RA layout.");
  // The columns question stays only while the chosen columns equal the guessed ones; once the user
  // changes them, it goes.
  if (!found.columnsProblem.empty() && chosen.columns == found.columns)
    questions << tr("Which fields hold RA and Dec cannot be told (%1): choose the columns.")
                     .arg(ToQString(found.columnsProblem));
  // The notation question stays for as long as the guess reports the problem, whatever layouts are
  // chosen.
  if (!found.notationProblem.empty())
    questions << tr("How the values are written cannot be told (%1): choose the layouts.")
                     .arg(ToQString(found.notationProblem));
  questionLabel->setText(questions.join(QLatin1Char(' ')));
  // Hidden when there is nothing to ask, so it takes no room.
  questionLabel->setVisible(!questions.isEmpty());
}

std::optional<std::size_t> ImportPreviewDialog::headingRow(const ImportChoice& chosen) const {
  // The heading row is the line that firstDataLine gives, which need not be row 0; with the box
  // unchecked there is no heading row.
  return chosen.headingLine ? preview.firstDataLine() : std::nullopt;
}

// "3" or, under a heading line, "3: ra".
QString ImportPreviewDialog::columnName(int column, const ImportChoice& chosen) const {
  const QString number = QString::number(column + 1);
  const auto heading = headingRow(chosen);
  if (!heading) return number;
  const auto& headings = preview.fields(*heading);
  // When the heading line has fewer fields than the column count, the extra columns keep their
  // number alone.
  if (static_cast<std::size_t>(column) >= headings.size()) return number;
  return number + QStringLiteral(": ") + ToQString(headings[static_cast<std::size_t>(column)]);
}

void ImportPreviewDialog::nameColumns(const ImportChoice& chosen) {
  const ListColumns& columns = chosen.columns;
  // True when column lies in [first, first + count); with first 2 and count 3 it covers columns 2,
  // 3 and 4.
  const auto within = [](int column, std::size_t first, std::size_t count) {
    return static_cast<std::size_t>(column) >= first && static_cast<std::size_t>(column) < first + count;
  };
  // The two reading columns come first, matching kRAReadingColumn, kDecReadingColumn and the
  // offset of 2 in tableColumn.
  QStringList headers{tr("RA reads as"), tr("Dec reads as")};
  for (int column = 0; column < static_cast<int>(preview.columnCount()); ++column) {
    const QString name = columnName(column, chosen);
    // RA and Dec items are indexed by column; the label and motion choosers' items sit one further
    // on, after "None".
    raColumn->setItemText(column, name);
    decColumn->setItemText(column, name);
    labelColumn->setItemText(column + 1, name);
    for (QComboBox* chooser : motionChoosers()) chooser->setItemText(column + 1, name);
    QString role;
    // Later roles overwrite earlier ones: Dec over RA, Label over both, a motion role over all, so
    // a clash shows only the last role.
    if (within(column, columns.raColumn, columns.raFields)) role = tr("RA");
    if (within(column, columns.decColumn, columns.decFields)) role = tr("Dec");
    if (columns.labelColumn == static_cast<std::size_t>(column)) role = tr("Label");
    const auto motionFields = MotionFields(chosen.motion);
    const QString motionRoles[] = {tr("pmRA"), tr("pmDec"), tr("Parallax"), tr("RV")};
    for (std::size_t i = 0; i < motionFields.size(); ++i)
      if (motionFields[i] == static_cast<std::size_t>(column)) role = motionRoles[i];
    // For example, column 2 under a heading "ra" that holds RA becomes "3: ra (RA)".
    headers << (role.isEmpty() ? name : name + QStringLiteral(" (") + role + QLatin1Char(')'));
  }
  table->setHorizontalHeaderLabels(headers);
}

// The heading line, when there is one, is shown in italics and not read.
void ImportPreviewDialog::showFields(const ImportChoice& chosen) {
  const auto heading = headingRow(chosen);
  for (int row = 0; row < table->rowCount(); ++row) {
    const auto line = static_cast<std::size_t>(row);
    const auto& fields = preview.fields(line);
    for (std::size_t column = 0; column < preview.columnCount(); ++column) {
      // A line with fewer fields than the preview's column count gets empty cells for the rest.
      auto* item = new QTableWidgetItem(column < fields.size() ? ToQString(fields[column]) : QString());
      item->setToolTip(item->text());
      QFont font = item->font();
      // Only the heading row is italic; an empty optional never equals line, so with no heading no
      // row is italic.
      font.setItalic(heading == line);
      item->setFont(font);
      // Field column n goes into table column n + 2, after the two readings; setItem replaces the
      // item the cell held before.
      table->setItem(row, tableColumn(column), item);
    }
  }
}

void ImportPreviewDialog::showReadings(const ImportChoice& chosen) {
  const auto heading = headingRow(chosen);
  for (int row = 0; row < table->rowCount(); ++row) {
    const auto line = static_cast<std::size_t>(row);
    // The heading line is not read: it gets a reading marked as not data, so its reading cells
    // stay empty.
    const PreviewLineReading reading =
        heading == line ? PreviewLineReading{{}, {}, true}
                        : preview.read(line, chosen.columns, *chosen.format, chosen.notation);
    // Any line marked as not data gets empty reading cells rather than a message.
    if (reading.notData) {
      table->setItem(row, kRAReadingColumn, new QTableWidgetItem);
      table->setItem(row, kDecReadingColumn, new QTableWidgetItem);
      continue;
    }
    table->setItem(row, kRAReadingColumn, ReadingItem(reading.ra));
    table->setItem(row, kDecReadingColumn, ReadingItem(reading.dec));
  }
}

}  // namespace orvanta
