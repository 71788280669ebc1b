#pragma once

#include <QWidget>

#include "program/sound_document.h"

class QRadioButton;

namespace tarvelo::gui {

// The three radio groups every format choice shows, each in its own panel: "&Frecuencia de
// muestreo", "&Bits/muestra" and "Nº de &canales". The recording, expression, song and
// import dialogs hold one each, so their buttons keep the names of those dialogs.
class FormatRadioGroups : public QWidget {
  Q_OBJECT

 public:
  // initial: the format checked at creation.
  explicit FormatRadioGroups(FormatCode initial, QWidget* parent = nullptr);

  // The code of the checked rate, bits and channels.
  FormatCode Code() const;
  void SetCode(FormatCode code);
  bool StereoChecked() const;

  QRadioButton* RadioButton11025 = nullptr;
  QRadioButton* RadioButton22050 = nullptr;
  QRadioButton* RadioButton44100 = nullptr;
  QRadioButton* RadioButton8bits = nullptr;
  QRadioButton* RadioButton16Bits = nullptr;
  QRadioButton* RadioButtonMono = nullptr;
  QRadioButton* RadioButton1 = nullptr;  // "&Estéreo"

 Q_SIGNALS:
  // RadioButtonMonoClick (false) and RadioButton1Click (true).
  void ChannelsClicked(bool stereo);
};

}  // namespace tarvelo::gui
