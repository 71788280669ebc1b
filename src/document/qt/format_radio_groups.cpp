/*
 * Builds three panels of radio buttons side by side and translates between the checked buttons and
 * a format code. The constructor creates the buttons first, then checks the initial format through
 * SetCode and connects the channel buttons to ChannelsClicked. Code and SetCode leave the
 * numbering itself to EncodeFormatCode and DecodeFormatCode, so a change of the codes needs no
 * change here.
 */
#include "document/qt/format_radio_groups.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/format_code.h"

namespace tarvelo::gui {

namespace {

// The group must already have its layout, which AddGroup installs. The button belongs to the group
// box as its Qt parent; the QButtonGroup only handles which one is checked.
QRadioButton* AddButton(QGroupBox* group, QButtonGroup* buttons, const char* name, const QString& caption) {
  auto* button = new QRadioButton(caption, group);
  button->setObjectName(name);
  buttons->addButton(button);
  group->layout()->addWidget(button);
  return button;
}

QGroupBox* AddGroup(QWidget* parent, QHBoxLayout* row, const char* name, const QString& caption) {
  auto* group = new QGroupBox(caption, parent);
  group->setObjectName(name);
  // A layout constructed with a widget installs itself there, so the pointer need not be kept:
  // AddButton finds it through group->layout().
  new QVBoxLayout(group);
  // Aligned to the top so that the panels with two buttons keep their own height beside the one
  // with three.
  row->addWidget(group, 0, Qt::AlignTop);
  return group;
}

}  // namespace

FormatRadioGroups::FormatRadioGroups(FormatCode initial, QWidget* parent) : QWidget(parent) {
  setObjectName("FormatRadioGroups");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);

  // Each group is exclusive on its own; the three groups are independent.
  QGroupBox* rate = AddGroup(this, row, "PanelFrecuencia", tr("&Frecuencia de muestreo"));
  auto* rates = new QButtonGroup(this);
  RadioButton11025 = AddButton(rate, rates, "RadioButton11025", QStringLiteral("&11025"));
  RadioButton22050 = AddButton(rate, rates, "RadioButton22050", QStringLiteral("&22050"));
  RadioButton44100 = AddButton(rate, rates, "RadioButton44100", QStringLiteral("&44100"));

  QGroupBox* bits = AddGroup(this, row, "PanelBits", tr("&Bits/muestra"));
  auto* sizes = new QButtonGroup(this);
  RadioButton8bits = AddButton(bits, sizes, "RadioButton8bits", QStringLiteral("&8"));
  // The shortcut is on the 6 because Alt+1 already belongs to 11025.
  RadioButton16Bits = AddButton(bits, sizes, "RadioButton16Bits", QStringLiteral("1&6"));

  QGroupBox* channels = AddGroup(this, row, "PanelCanales", tr("Nº de &canales"));
  auto* counts = new QButtonGroup(this);
  RadioButtonMono = AddButton(channels, counts, "RadioButtonMono", tr("&Mono"));
  RadioButton1 = AddButton(channels, counts, "RadioButton1", tr("&Estéreo"));

  // The array copies the button pointers, so it has to come after all the buttons are created.
  const std::pair<QRadioButton*, QString> tips[] = {
      {RadioButton11025, tr("11025 muestras por segundo (Alt+1)")},
      {RadioButton22050, tr("22050 muestras por segundo (Alt+2)")},
      {RadioButton44100, tr("44100 muestras por segundo, calidad de CD (Alt+4)")},
      {RadioButton8bits, tr("8 bits por muestra: valores de -128 a 127 (Alt+8)")},
      {RadioButton16Bits, tr("16 bits por muestra: valores de -32768 a 32767 (Alt+6)")},
      {RadioButtonMono, tr("Un canal (Alt+M)")},
      {RadioButton1, tr("Dos canales, izquierdo y derecho (Alt+E)")},
  };
  for (const auto& [button, tip] : tips) button->setToolTip(tip);

  SetCode(initial);
  // Qt emits clicked for a user's click but not for setChecked, so SetCode changes the channels
  // without a ChannelsClicked; a dialog that calls it must update whatever depends on them itself.
  connect(RadioButtonMono, &QRadioButton::clicked, this, [this] { Q_EMIT ChannelsClicked(false); });
  connect(RadioButton1, &QRadioButton::clicked, this, [this] { Q_EMIT ChannelsClicked(true); });
}

// Each choice falls back to 11025, 8 bits or mono, so EncodeFormatCode gets only values it knows
// and a result of 0 here means exactly that format.
FormatCode FormatRadioGroups::Code() const {
  const std::int32_t rate = RadioButton44100->isChecked() ? 44100 : RadioButton22050->isChecked() ? 22050 : 11025;
  const std::int32_t bits = RadioButton16Bits->isChecked() ? 16 : 8;
  const std::int32_t channels = RadioButton1->isChecked() ? 2 : 1;
  return EncodeFormatCode(channels, bits, rate);
}

// Checking one button per group is enough, since exclusivity clears the others. Code 6 checks
// 22050, 16 bits and mono.
void FormatRadioGroups::SetCode(FormatCode code) {
  const AudioFormat format = DecodeFormatCode(code);
  (format.sampleRate == 44100 ? RadioButton44100 : format.sampleRate == 22050 ? RadioButton22050 : RadioButton11025)
      ->setChecked(true);
  (format.bitsPerSample == 16 ? RadioButton16Bits : RadioButton8bits)->setChecked(true);
  (format.channels == 2 ? RadioButton1 : RadioButtonMono)->setChecked(true);
}

bool FormatRadioGroups::StereoChecked() const { return RadioButton1->isChecked(); }

}  // namespace tarvelo::gui
