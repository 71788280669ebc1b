// The three format groups shared by the recording, expression, song and import dialogs.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>

#include "document/qt/format_radio_groups.h"

namespace tarvelo::test {
namespace {

TEST(FormatRadioGroups, EveryCodeRoundTripsThroughTheCheckedButtons) {
  gui::FormatRadioGroups groups(0);
  for (FormatCode code = 0; code < 12; ++code) {
    groups.SetCode(code);
    EXPECT_EQ(groups.Code(), code);
    EXPECT_EQ(groups.StereoChecked(), (code & 1) != 0);
  }
  gui::FormatRadioGroups song(10);  // 44100 Hz, 16 bits, mono: the song dialog's start
  EXPECT_TRUE(song.RadioButton44100->isChecked());
  EXPECT_TRUE(song.RadioButton16Bits->isChecked());
  EXPECT_TRUE(song.RadioButtonMono->isChecked());
}

TEST(FormatRadioGroups, CaptionsAndIndependentGroups) {
  gui::FormatRadioGroups groups(0);
  QStringList titles;
  for (auto* box : groups.findChildren<QGroupBox*>()) titles << box->title();
  EXPECT_EQ(titles, (QStringList{"&Frecuencia de muestreo", "&Bits/muestra", "Nº de &canales"}));
  EXPECT_EQ(groups.RadioButton16Bits->text(), "1&6");
  EXPECT_EQ(groups.RadioButton1->text(), "&Estéreo");
  groups.RadioButton22050->click();
  groups.RadioButton16Bits->click();
  EXPECT_TRUE(groups.RadioButtonMono->isChecked());  // a click in one group leaves the others
  EXPECT_EQ(groups.Code(), 6);
}

TEST(FormatRadioGroups, ChannelClicksAreSignalled) {
  gui::FormatRadioGroups groups(0);
  QSignalSpy spy(&groups, &gui::FormatRadioGroups::ChannelsClicked);
  groups.RadioButton1->click();
  groups.RadioButtonMono->click();
  ASSERT_EQ(spy.count(), 2);
  EXPECT_TRUE(spy[0][0].toBool());
  EXPECT_FALSE(spy[1][0].toBool());
  groups.SetCode(1);  // a programmatic change is no click
  EXPECT_EQ(spy.count(), 2);
}

}  // namespace
}  // namespace tarvelo::test
