#pragma once

#include <QComboBox>
#include <QString>

namespace orvanta {

// The drop-down list of every panel: a combo box whose choice is read and set
// by the chosen row's text. Index -1 means nothing is chosen.
class Popup : public QComboBox {
  Q_OBJECT

public:
  explicit Popup(QWidget* parent = nullptr);

  // The chosen row's own text; "" when nothing is chosen.
  QString Value() const;

  // Chooses the first row whose text equals `text` with letter case ignored
  // (no trimming); chooses nothing when no row does. The change goes through
  // the selection index, so currentIndexChanged fires as for any other change.
  void setValue(const QString& text);
};

}  // namespace orvanta
