/*
 * A combo box whose value is read and set by row text: Value gives the chosen row's text or an
 * empty string, and setValue chooses the first case-insensitive match, else nothing.
 */
#include "gui/shell/Popup.h"

namespace orvanta {

Popup::Popup(QWidget* parent) : QComboBox(parent) {}

QString Popup::Value() const {
  const int index = currentIndex();
  return index < 0 ? QString() : itemText(index);
}

void Popup::setValue(const QString& text) {
  for (int row = 0; row < count(); ++row) {
    if (itemText(row).compare(text, Qt::CaseInsensitive) == 0) {
      setCurrentIndex(row);
      return;
    }
  }
  setCurrentIndex(-1);
}

}  // namespace orvanta
