#pragma once
// The generators and dialogs of the document families behind the window's buttons, with
// the report engine's context they share. Each family joins with one line here.
#include "reports/engine/report_context.h"

namespace zamru {
class SettingsItems;
struct Site;
}  // namespace zamru

namespace zamru::shell {

class MainWindow;

class DocumentFamilies {
 public:
  DocumentFamilies(MainWindow& window, Site& site, SettingsItems& items);

 private:
  // The site folder follows the latest load; every generator gets the context afresh.
  reports::ExcelContext& context();

  Site& site_;
  reports::ExcelContext excel_;
  bool cadastralFailed_ = false;  // the last cadastral workbook run failed
};

}  // namespace zamru::shell
