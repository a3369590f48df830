#pragma once
// The dialogs of the document families that the main window opens from its buttons. Each
// family adds its opener to the window's table; a button whose dialog has no entry says
// that this version does not have it yet.
#include <functional>
#include <map>

class QWidget;

namespace zamru::shell {

enum class WindowDialog {
  Dialog1,    // Cmd11 土地調査表詳細設定
  Dialog5,    // Cmd12 立会名簿詳細設定
  DialogK1,   // Cmd21 詳細設定（国交省）
  Dialog2,    // Cmd31 一覧表詳細設定
  Dialog3,    // Cmd32 転写簿詳細設定
  Dialog4,    // Cmd33 土地調書詳細設定
  Dialog6,    // Cmd34 立会確認書詳細設定
  Dialog7,    // Cmd41 権利者調書詳細設定
  DialogT1,   // Cmd51 地籍詳細設定
  PSNDialog,  // Command4 宛名
  SZKDialog,  // Command8 関係図
  DialogCSV,  // BOTAN7 CSV出力
};

// The dialog's caption, by which a button without its dialog names it.
constexpr const char* dialogCaption(WindowDialog dialog) {
  switch (dialog) {
    case WindowDialog::Dialog1: return "土地調査表詳細設定";
    case WindowDialog::Dialog5: return "立会名簿詳細設定";
    case WindowDialog::DialogK1: return "詳細設定（国交省）";
    case WindowDialog::Dialog2: return "一覧表詳細設定";
    case WindowDialog::Dialog3: return "転写簿詳細設定";
    case WindowDialog::Dialog4: return "土地調書詳細設定";
    case WindowDialog::Dialog6: return "立会確認書詳細設定";
    case WindowDialog::Dialog7: return "権利者調書詳細設定";
    case WindowDialog::DialogT1: return "地籍詳細設定";
    case WindowDialog::PSNDialog: return "宛名";
    case WindowDialog::SZKDialog: return "関係図";
    case WindowDialog::DialogCSV: return "CSV出力";
  }
  return "";
}

// Opens the dialog modally over parent and returns when it closes.
using DialogOpener = std::function<void(QWidget* parent)>;
using DialogTable = std::map<WindowDialog, DialogOpener>;

}  // namespace zamru::shell
