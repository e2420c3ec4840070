#include "gui/workspace/ImportPreviewDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/QtText.h"

namespace orvanta {
namespace {

// No column of the table grows wider than this; a longer text shows whole
// in its tooltip.
constexpr int kWidestColumn = 260;

QComboBox* Chooser(const char* objectName) {
  auto* chooser = new QComboBox;
  chooser->setObjectName(QLatin1String(objectName));
  chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return chooser;
}

QTableWidgetItem* ReadingItem(const CoordinateReading& reading) {
  auto* item = new QTableWidgetItem(ToQString(reading.text));
  if (!reading.readable) {
    item->setForeground(ImportPreviewDialog::messageColour());
    item->setToolTip(item->text());
  }
  return item;
}

}  // namespace

ImportPreviewDialog::ImportPreviewDialog(ListPreview preview, RADecFormat inFormat, RADecFormat outFormat,
                                         QWidget* parent)
    : QDialog(parent),
      preview(std::move(preview)),
      inFormat(std::move(inFormat)),
      outFormat(std::move(outFormat)) {
  setObjectName(QStringLiteral("importPreview"));
  buildChoosers();
  buildTable();
  buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* choosers = new QHBoxLayout;
  for (auto [text, chooser] : {std::pair{tr("RA column:"), raColumn}, std::pair{tr("Dec column:"), decColumn},
                               std::pair{tr("Label column:"), labelColumn}}) {
    auto* label = new QLabel(text);
    label->setBuddy(chooser);
    choosers->addWidget(label);
    choosers->addWidget(chooser);
    choosers->addSpacing(12);
  }
  choosers->addWidget(headingBox);
  choosers->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choosers);
  layout->addWidget(table);
  layout->addWidget(buttons);
  resize(760, 460);

  const ImportChoice proposed = ProposedImportChoice(this->preview, this->inFormat);
  raColumn->setCurrentIndex(static_cast<int>(proposed.columns.raColumn));
  decColumn->setCurrentIndex(static_cast<int>(proposed.columns.decColumn));
  headingBox->setChecked(proposed.headingLine);
  for (QComboBox* chooser : {raColumn, decColumn, labelColumn})
    connect(chooser, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::choiceChanged);
  connect(headingBox, &QCheckBox::toggled, this, &ImportPreviewDialog::choiceChanged);
  choiceChanged();
}

void ImportPreviewDialog::buildChoosers() {
  raColumn = Chooser("raColumn");
  decColumn = Chooser("decColumn");
  labelColumn = Chooser("labelColumn");
  labelColumn->addItem(tr("None"));
  const int columns = static_cast<int>(preview.columnCount());
  for (int column = 0; column < columns; ++column) {
    for (QComboBox* chooser : {raColumn, decColumn, labelColumn}) chooser->addItem(QString());
  }
  headingBox = new QCheckBox(tr("First line is a heading"));
  headingBox->setObjectName(QStringLiteral("firstLineIsHeading"));
}

void ImportPreviewDialog::buildTable() {
  table =
      new QTableWidget(static_cast<int>(preview.lineCount()), static_cast<int>(preview.columnCount()) + 2);
  table->setObjectName(QStringLiteral("previewTable"));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setWordWrap(false);
  table->verticalHeader()->setDefaultSectionSize(20);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  table->horizontalHeader()->setStretchLastSection(true);
}

ImportChoice ImportPreviewDialog::choice() const {
  ImportChoice chosen;
  chosen.columns.raColumn = static_cast<std::size_t>(std::max(0, raColumn->currentIndex()));
  chosen.columns.decColumn = static_cast<std::size_t>(std::max(0, decColumn->currentIndex()));
  if (labelColumn->currentIndex() > 0)
    chosen.columns.labelColumn = static_cast<std::size_t>(labelColumn->currentIndex() - 1);
  chosen.headingLine = headingBox->isChecked();
  return chosen;
}

void ImportPreviewDialog::choiceChanged() {
  const ImportChoice chosen = choice();
  const bool distinct = chosen.columns.raColumn != chosen.columns.decColumn;
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setEnabled(distinct);
  ok->setToolTip(distinct ? QString() : tr("RA and Dec must be different columns"));
  nameColumns();
  showFields();
  showReadings();
  table->resizeColumnsToContents();
  for (int column = 0; column < table->columnCount(); ++column)
    table->setColumnWidth(column, std::min(table->columnWidth(column), kWidestColumn));
}

// "3" or, under a heading line, "3: ra".
QString ImportPreviewDialog::columnName(int column) const {
  const QString number = QString::number(column + 1);
  const auto& headings = preview.fields(0);
  if (!headingBox->isChecked() || static_cast<std::size_t>(column) >= headings.size()) return number;
  return number + QStringLiteral(": ") + ToQString(headings[static_cast<std::size_t>(column)]);
}

void ImportPreviewDialog::nameColumns() {
  const ImportChoice chosen = choice();
  QStringList headers{tr("RA reads as"), tr("Dec reads as")};
  for (int column = 0; column < static_cast<int>(preview.columnCount()); ++column) {
    const QString name = columnName(column);
    raColumn->setItemText(column, name);
    decColumn->setItemText(column, name);
    labelColumn->setItemText(column + 1, name);
    QString role;
    if (static_cast<std::size_t>(column) == chosen.columns.raColumn) role = tr("RA");
    if (static_cast<std::size_t>(column) == chosen.columns.decColumn) role = tr("Dec");
    if (chosen.columns.labelColumn == static_cast<std::size_t>(column)) role = tr("Label");
    headers << (role.isEmpty() ? name : name + QStringLiteral(" (") + role + QLatin1Char(')'));
  }
  table->setHorizontalHeaderLabels(headers);
}

// The heading line, when there is one, is shown in italics and not read.
void ImportPreviewDialog::showFields() {
  for (std::size_t line = 0; line < preview.lineCount(); ++line) {
    const auto& fields = preview.fields(line);
    const bool heading = line == 0 && headingBox->isChecked();
    for (std::size_t column = 0; column < preview.columnCount(); ++column) {
      auto* item = new QTableWidgetItem(column < fields.size() ? ToQString(fields[column]) : QString());
      item->setToolTip(item->text());
      QFont font = item->font();
      font.setItalic(heading);
      item->setFont(font);
      table->setItem(static_cast<int>(line), tableColumn(column), item);
    }
  }
}

void ImportPreviewDialog::showReadings() {
  const ImportChoice chosen = choice();
  for (std::size_t line = 0; line < preview.lineCount(); ++line) {
    const int row = static_cast<int>(line);
    if (line == 0 && chosen.headingLine) {
      table->setItem(row, kRAReadingColumn, new QTableWidgetItem);
      table->setItem(row, kDecReadingColumn, new QTableWidgetItem);
      continue;
    }
    table->setItem(row, kRAReadingColumn,
                   ReadingItem(preview.readRA(line, chosen.columns.raColumn, inFormat, outFormat)));
    table->setItem(row, kDecReadingColumn,
                   ReadingItem(preview.readDec(line, chosen.columns.decColumn, inFormat, outFormat)));
  }
}

}  // namespace orvanta
