/*
 * Builds the tab's detail dialogs, each binding labelled text fields, checkboxes and choice lists
 * to numbered settings items that the prefecture writers and the batch read.
 */
#include "reports/prefecture/prefecture_dialog.h"

#include "reports/prefecture/confirmation_letter.h"
#include "reports/prefecture/land_record.h"
#include "reports/prefecture/register_transcript.h"

namespace zamru::reports {

Dialog2::Dialog2(SettingsItems& items, QWidget* parent)
    : ItemBoundDialog(items, QStringLiteral("Dialog2"), QStringLiteral("一覧表詳細設定"), parent) {
  addText("TX1", QStringLiteral("予算区分"), 50);
  addText("TX2", QStringLiteral("事業名"), 51);
  addText("TX3", QStringLiteral("箇　所"), 52);
  addText("TX4", QStringLiteral("路線河川名"), 53);
  // Item 54 starts the numbering; its note tells the user that 0 prints none.
  addText("TX5", QStringLiteral("開始整理番号"), 54, QStringLiteral("※0は出力しない"));
  // The fiscal year heads the old list beside its title.
  addText("TX6", QStringLiteral("年　度"), 57);
  addCheck("Check1", QStringLiteral("頁毎の共有者一覧を作成する。"), 55);
  // Item 56 at 1 makes the batch write the old list and delete the new list's sheet.
  addCheck("Check2", QStringLiteral("旧一覧表で出力する。（平成６年まで）"), 56);
  addCheck("Check3", QStringLiteral("地番順で出力する。"), 58);
  addCheck("Check4", QStringLiteral("整理番号を出力する。"), 59);
  finish();
}

Dialog3::Dialog3(SettingsItems& items, QWidget* parent)
    : ItemBoundDialog(items, QStringLiteral("Dialog3"), QStringLiteral("転写簿詳細設定"), parent) {
  // The leading number of each entry matches the value TranscriptSheetName tests: 1 selects 転写簿1.
  addChoice("Cmb1", QStringLiteral("様　式"), kTranscriptFormItem,
            {QStringLiteral("0:転写簿"), QStringLiteral("1:転写簿1（表示欄・甲区欄・乙区欄）")});
  addText("TX1", QStringLiteral("調査年月日"), kTranscriptSurveyDateItem);
  addText("TX2", QStringLiteral("調査者"), kTranscriptSurveyorItem);
  finish();
}

Dialog4::Dialog4(SettingsItems& items, QWidget* parent)
    : ItemBoundDialog(items, QStringLiteral("Dialog4"), QStringLiteral("土地調書詳細設定"), parent) {
  // The paper choice feeds LandRecordSheetName, which decides whether the batch keeps the A3 or
  // the A4 land-record sheet.
  addChoice("Cmb1", QStringLiteral("用　紙"), kLandRecordPaperItem,
            {QStringLiteral("0:A4（横）"), QStringLiteral("1:A3（横）")});
  addText("TX1", QStringLiteral("起業者名"), kLandRecordUndertakerItem);
  addText("TX2", QStringLiteral("作成年月日"), kLandRecordDateItem);
  finish();
}

Dialog6::Dialog6(SettingsItems& items, QWidget* parent)
    : ItemBoundDialog(items, QStringLiteral("Dialog6"), QStringLiteral("立会確認書詳細設定"), parent) {
  addText("TX1", QStringLiteral("宛　先"), kLetterAddresseeItem);
  // Both checkboxes store into items the confirmation letter writer reads.
  addCheck("Check1", QStringLiteral("所有者を隅に出力する。"), kOwnerInCornerItem);
  addCheck("Check2", QStringLiteral("立会日時を出力する。"), kWitnessDateItem);
  finish();
}

}  // namespace zamru::reports
