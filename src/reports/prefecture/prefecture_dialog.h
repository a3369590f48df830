#pragma once
// The detail dialogs of the tab "県", opened by Cmd31 to Cmd34: each loads its controls
// from the items on opening and stores them on "OK"; "キャンセル" stores nothing.
#include "reports/common/item_bound_dialog.h"

namespace zamru::reports {

// Dialog2 "一覧表詳細設定": the land list (items 50-59).
class Dialog2 : public ItemBoundDialog {
 public:
  explicit Dialog2(SettingsItems& items, QWidget* parent = nullptr);
};

// Dialog3 "転写簿詳細設定": the register transcript (items 60-62).
class Dialog3 : public ItemBoundDialog {
 public:
  explicit Dialog3(SettingsItems& items, QWidget* parent = nullptr);
};

// Dialog4 "土地調書詳細設定": the land record (items 75, 77, 78).
class Dialog4 : public ItemBoundDialog {
 public:
  explicit Dialog4(SettingsItems& items, QWidget* parent = nullptr);
};

// Dialog6 "立会確認書詳細設定": the confirmation letter (items 89-91).
class Dialog6 : public ItemBoundDialog {
 public:
  explicit Dialog6(SettingsItems& items, QWidget* parent = nullptr);
};

}  // namespace zamru::reports
