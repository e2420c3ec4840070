#pragma once

#include <QMetaType>
#include <QString>
#include <QWidget>
#include <string>

#include "core/formats/RADecFormat.h"

class QCheckBox;
class QGroupBox;
class QLabel;

namespace orvanta {

class Popup;

// The panel that chooses a coordinate text format: RA and Dec layouts, their
// decimals and the locale decimal separator, with a live example of each.
class FormatSelector : public QWidget {
  Q_OBJECT

public:
  // decimalSeparator: the locale's, which a localised format writes.
  explicit FormatSelector(std::string decimalSeparator, QWidget* parent = nullptr);

  QString title() const;
  void setTitle(const QString& title);
  // Widens the examples' row labels where the panel's font needs more than
  // their places, up to the values beside them.
  void fitLabels();

  // A fresh descriptor built from the controls; "" for a layout not chosen.
  RADecFormat format() const;
  // Shows `format` in the controls; raises no formatChanged. A layout name or
  // decimal count without a row leaves that popup with nothing chosen.
  void setFormat(const RADecFormat& format);

  // True when the chosen RA or Dec layout name holds a blank.
  bool ContainsSpaces() const;
  // Rewrites the two examples from the current choice.
  void DoExample();

  // The open step, run once by the owner after construction: fillRAFormats,
  // fillDecFormats, setUpLocalised, then the examples. The owner writes
  // `format` after it, as that needs the filled lists.
  void open();

  QSize sizeHint() const override;

signals:
  void formatChanged(const orvanta::RADecFormat& format);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void fillRAFormats();
  void fillDecFormats();
  void setUpLocalised();
  // Every control of the panel reports its change here.
  void choiceChanged();

  QLabel* AddLabel(const QString& name, const QString& text, const QRect& geometry, bool grey);
  Popup* AddPopup(const QString& name, const QRect& geometry);

  QGroupBox* gbox;
  QLabel* raLabel;
  Popup* RAFormat;
  QLabel* decLabel;
  Popup* DecFormat;
  QLabel* exampleRA;
  QLabel* radecimalLabel;
  Popup* raDecimals;
  QCheckBox* localised;
  QLabel* decdecimalLabel;
  Popup* decDecimals;
  QLabel* decLabel1;
  QLabel* exampleDec;
  QLabel* decLabel11;
  QLabel* decLabel111;

  const std::string decimalSeparator;
  bool setting = false;
  bool opened = false;
};

}  // namespace orvanta

Q_DECLARE_METATYPE(orvanta::RADecFormat)
