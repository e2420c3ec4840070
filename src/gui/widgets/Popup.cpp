#include "gui/widgets/Popup.h"

namespace orvanta {

Popup::Popup(QWidget* parent) : QComboBox(parent) {}

QString Popup::Value() const {
  const int index = currentIndex();
  return index < 0 ? QString() : itemText(index);
}

void Popup::setValue(const QString& text) {
  // Without Qt::MatchCaseSensitive a fixed-string match ignores letter case.
  setCurrentIndex(findText(text, Qt::MatchFixedString));
}

}  // namespace orvanta
