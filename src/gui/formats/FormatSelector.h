#pragma once

#include <QMetaType>
#include <QString>
#include <QWidget>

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
  explicit FormatSelector(QWidget* parent = nullptr);

  QString title() const;
  void setTitle(const QString& title);

  // A fresh descriptor built from the controls; "" for a layout not chosen.
  RADecFormat format() const;
  // Shows `format` in the controls; raises no FormatChanged. A layout name or
  // decimal count without a row leaves that popup with nothing chosen.
  void setFormat(const RADecFormat& format);

  // True when the chosen RA or Dec layout name holds a blank.
  bool ContainsSpaces() const;
  // Rewrites the two examples from the current choice.
  void DoExample();

  // The open step, run once by the owner after construction: RAFormat_Open,
  // DecFormat_Open, localised_Open, then Event_Open (raises Open, then draws
  // the examples). The owner's Open handler may write `format`, which needs
  // the filled lists.
  void open();

  QSize sizeHint() const override;

signals:
  void FormatChanged(const orvanta::RADecFormat& format);
  void Open();

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void RAFormat_Open();
  void DecFormat_Open();
  void localised_Open();
  void Event_Open();
  // RAFormat_Change, DecFormat_Change, raDecimals_Change, localised_Action
  // and decDecimals_Change all do this.
  void ChoiceChanged();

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

  bool setting = false;
  bool opened = false;
};

}  // namespace orvanta

Q_DECLARE_METATYPE(orvanta::RADecFormat)
