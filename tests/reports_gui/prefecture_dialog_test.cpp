// Dialog2, Dialog3, Dialog4 and Dialog6 of the tab 県: controls from the items, OK stores,
// cancel does not.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "reports/prefecture/prefecture_dialog.h"
#include "settings/settings_items.h"

namespace zamru::reports {
namespace {

// A control of the dialog, the item it keeps, the item's value before and the value the
// test enters (texts; "1"/"0" for boxes, the index for lists).
struct Control {
  // Object name passed to findChild; the tests look the control up by this name alone, whatever
  // its widget type.
  const char* name;
  // Index into SettingsItems that the control reads when the dialog opens and writes on OK.
  int item;
  // Both values are compared as texts. A box whose item holds "1" must show checked, and after OK
  // stored.text(item) must equal the entered text exactly, e.g. "0" for a cleared box or "" for an
  // emptied field.
  const char* before;
  const char* entered;
};

// One dialog under test. name is both its expected objectName and the instance suffix, title its
// window title, and make builds it over the given items.
struct DialogCase {
  const char* name;
  const char* title;
  std::function<std::unique_ptr<ItemBoundDialog>(SettingsItems&)> make;
  std::vector<Control> controls;
};
// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

// Reads a control back in the text form Control uses. Any other widget type gives "?", which
// matches no value in the table.
std::string shown(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
  if (auto* b = qobject_cast<QCheckBox*>(w)) return b->isChecked() ? "1" : "0";
  if (auto* l = qobject_cast<QComboBox*>(w)) return std::to_string(l->currentIndex());
  return "?";
}

// Inverse of shown(). At most one cast succeeds, so at most one setter runs. std::stoi throws if a
// list's value is not a number.
void enter(QWidget* w, const std::string& value) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(QString::fromStdString(value));
  if (auto* b = qobject_cast<QCheckBox*>(w)) b->setChecked(value == "1");
  if (auto* l = qobject_cast<QComboBox*>(w)) l->setCurrentIndex(std::stoi(value));
}

class PrefectureDialog : public ::testing::TestWithParam<DialogCase> {
 protected:
  // Fresh items holding each control's before text, set with setText even for boxes and lists. The
  // dialogs must therefore read "1"/"0" and index texts as numbers.
  SettingsItems items() const {
    SettingsItems items;
    for (const Control& c : GetParam().controls) items.setText(c.item, c.before);
    return items;
  }
};

// Checks title, object name, and that each control shows its before value, e.g. Dialog3's Cmb1
// must open at index 1.
TEST_P(PrefectureDialog, OpensWithTheItems) {
  SettingsItems stored = items();
  auto dialog = GetParam().make(stored);
  EXPECT_EQ(dialog->windowTitle().toStdString(), GetParam().title);
  EXPECT_EQ(dialog->objectName().toStdString(), GetParam().name);
  for (const Control& c : GetParam().controls) {
    auto* w = dialog->findChild<QWidget*>(c.name);
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(shown(w), c.before) << c.name;
  }
}

// Enters every value and clicks OK. Each item must then hold the entered text, including Dialog4's
// TX2 and Dialog6's TX1 cleared to empty.
TEST_P(PrefectureDialog, OkStoresEveryControl) {
  SettingsItems stored = items();
  auto dialog = GetParam().make(stored);
  for (const Control& c : GetParam().controls) enter(dialog->findChild<QWidget*>(c.name), c.entered);
  QTest::mouseClick(dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  for (const Control& c : GetParam().controls) EXPECT_EQ(stored.text(c.item), c.entered) << c.name;
}

// Same entries, then cancel. Every item must still hold its before value, so the dialog may write
// to the items only on OK.
TEST_P(PrefectureDialog, CancelStoresNothing) {
  SettingsItems stored = items();
  auto dialog = GetParam().make(stored);
  for (const Control& c : GetParam().controls) enter(dialog->findChild<QWidget*>(c.name), c.entered);
  QTest::mouseClick(dialog->findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  for (const Control& c : GetParam().controls) EXPECT_EQ(stored.text(c.item), c.before) << c.name;
}

// Turns a dialog type into a factory. D must be constructible from SettingsItems& and derive from
// ItemBoundDialog for unique_ptr<D> to convert.
template <class D>
std::function<std::unique_ptr<ItemBoundDialog>(SettingsItems&)> make() {
  return [](SettingsItems& items) { return std::make_unique<D>(items); };
}

// The last argument names each instance by its DialogCase name, e.g.
// Tab/PrefectureDialog.OkStoresEveryControl/Dialog2.
INSTANTIATE_TEST_SUITE_P(
    Tab, PrefectureDialog,
    ::testing::Values(
        DialogCase{"Dialog2", "一覧表詳細設定", make<Dialog2>(),
                   {{"TX1", 50, "道路改良費", "改良費"},
                    {"TX2", 51, "市道南1号線道路改良事業", "県道改良"},
                    {"TX3", 52, "北見沢市南区上野地内", "上野地内"},
                    {"TX4", 53, "市道南1号線", "県道1号線"},
                    {"TX5", 54, "0", "5"},
                    {"TX6", 57, "令和6年度", "令和7年度"},
                    {"Check1", 55, "1", "0"},
                    {"Check2", 56, "0", "1"},
                    {"Check3", 58, "1", "0"},
                    {"Check4", 59, "0", "1"}}},
        DialogCase{"Dialog3", "転写簿詳細設定", make<Dialog3>(),
                   {{"Cmb1", 62, "1", "0"}, {"TX1", 60, "2024/10/1", "2024/11/5"}, {"TX2", 61, "前田　隆", "山田"}}},
        DialogCase{"Dialog4", "土地調書詳細設定", make<Dialog4>(),
                   {{"Cmb1", 78, "0", "1"}, {"TX1", 77, "青葉県", "北見沢市"}, {"TX2", 75, "2024/11/1", ""}}},
        DialogCase{"Dialog6", "立会確認書詳細設定", make<Dialog6>(),
                   {{"TX1", 91, "青葉県知事　様", ""}, {"Check1", 89, "0", "1"}, {"Check2", 90, "1", "0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zamru::reports
