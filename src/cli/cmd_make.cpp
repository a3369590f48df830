// zamru-cli make SITE DOC...: the "EXCEL" buttons without a window. Documents are named
// by their short id or their Japanese caption; `make --list` prints the registry.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <optional>

#include "cli/command.h"
#include "cli/site_options.h"
#include "reports/engine/report_context.h"
#include "reports/document_registry.h"
#include "reports/engine/pdf_copy.h"

extern char** environ;

namespace zamru::cli {
namespace {

namespace fs = std::filesystem;

// Stage texts and messages as for the other site commands, a progress bar on stderr
// while records are written, and the finished workbook's path on stdout.
class MakeHost : public TerminalHost {
 public:
  explicit MakeHost(bool open) : open_(open) {}
  void progress(long done, long total) override {
    // A bar redrawn in place means something only on a terminal.
    if (total <= 0 || !isatty(STDERR_FILENO)) return;
    constexpr int kWidth = 40;
    const int filled = static_cast<int>(kWidth * done / total);
    std::cerr << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '-') << "] " << done << "/" << total
              << (done >= total ? "\n" : "") << std::flush;
  }
  void openDocument(const fs::path& file) override {
    std::cout << file.string() << '\n';
    if (open_) openWithDesktop(file);
  }

 private:
  static void openWithDesktop(const fs::path& file) {
    const std::string path = file.string();
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
      std::cerr << "xdg-open を起動できません: " << path << '\n';
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
  }
  bool open_;
};

int listDocuments() {
  for (const auto& e : reports::DocumentRegistry())
    std::cout << e.id << '\t' << e.caption << '\t' << e.tab << '\t' << e.checkBox << '\n';
  return kOk;
}

int usage(const std::string& why) {
  std::cerr << "zamru-cli make: " << why
            << "\nusage: zamru-cli make SITE DOC... [--out DIR] [--settings FILE] [--set ITEM=VALUE]... "
               "[--filter A,B] [--witness-date DATE] [--municipality NAME] [--boundary] [--input-order] "
               "[--real-estate-numbers] [--pdf] [--template FILE] [--open]\n       zamru-cli make --list\n";
  return kUsage;
}

int runMake(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "--list") return listDocuments();
  std::vector<std::string> rest;
  std::optional<fs::path> out;
  bool open = false;
  bool pdf = false;
  reports::DocumentChoices window;
  std::optional<std::string> municipality;
  // The 地籍 tab's Check3 "境界", Check4 "入力順" and ChkFDU "不動産番号"; unset, they start
  // from items 151, 132 and 125 as the window's boxes do.
  std::optional<bool> boundary, inputOrder, realEstate;
  std::optional<std::string> letterTemplate;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--open") open = true;
    else if (args[i] == "--pdf") pdf = true;
    else if (args[i] == "--out" && i + 1 < args.size()) out = args[++i];
    else if (args[i] == "--witness-date" && i + 1 < args.size()) window.witnessDate = args[++i];
    else if (args[i] == "--municipality" && i + 1 < args.size()) municipality = args[++i];
    else if (args[i] == "--boundary") boundary = true;
    else if (args[i] == "--input-order") inputOrder = true;
    else if (args[i] == "--real-estate-numbers") realEstate = true;
    else if (args[i] == "--template" && i + 1 < args.size()) letterTemplate = args[++i];
    else if (args[i] == "--list") return usage("--list takes no other arguments");
    else rest.push_back(args[i]);
  }
  SiteOptions options;
  std::string error;
  if (!parseSiteOptions(rest, options, error)) return usage(error);
  if (options.positional.size() < 2) return usage(options.positional.empty() ? "SITE missing" : "no document named");
  std::vector<const reports::DocumentEntry*> chosen;
  for (size_t i = 1; i < options.positional.size(); ++i) {
    const auto* entry = reports::FindDocument(options.positional[i]);
    if (!entry) return usage("unknown document '" + options.positional[i] + "' (see make --list)");
    chosen.push_back(entry);
  }

  // The letters' own template for this run, in the item their "雛形選択" button sets.
  int templateItem = 0;
  if (letterTemplate) {
    for (const auto* entry : chosen) {
      const int item = entry->id == "request-letters" ? 87 : entry->id == "confirmation-letters" ? 88 : 0;
      if (item == 0) continue;
      if (templateItem != 0) return usage("--template names one letter's template (use --set 87=FILE --set 88=FILE for both)");
      templateItem = item;
    }
    if (templateItem == 0) return usage("--template is for request-letters or confirmation-letters");
  }

  MakeHost host(open);
  Site site;
  SettingsItems settings;
  if (const int status = openSite(options, options.positional[0], site, settings, host); status != kOk) return status;
  fs::path folder = out ? *out : site.siteFolder;
  if (out) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
      std::cerr << "出力先フォルダを作成できません: " << folder.string() << " (" << ec.message() << ")\n";
      return kRefused;
    }
  }
  if (pdf) settings.setNumber(reports::kPdfBesideItem, 1);
  if (templateItem != 0) settings.setText(templateItem, fs::absolute(*letterTemplate).string());
  // The window's Text2 starts from item 101, where it was kept at the last shutdown.
  window.municipality = municipality ? *municipality : settings.text(101);
  window.check3 = boundary.value_or(settings.integer(151) == 1);
  window.check4 = inputOrder.value_or(settings.integer(132) == 1);
  window.chkFDU = realEstate.value_or(settings.integer(125) == 1);
  reports::ExcelContext context(host, folder);
  return reports::MakeDocuments(context, site, settings, chosen, window) ? kOk : kRefused;
}

const bool registered = registerCommand(
    {"make",
     "make SITE DOC... [--out DIR] [--settings FILE] [--set ITEM=VALUE]... [--filter A,B] [--witness-date DATE] "
     "[--municipality NAME] [--boundary] [--input-order] [--real-estate-numbers] [--pdf] [--template FILE] [--open] "
     "| make --list",
     "produces documents (by id or caption, e.g. land-survey or 土地調査表) into the site folder or DIR and prints "
     "each workbook's path; --witness-date is the witness date chosen on the その他 tab, --municipality the target "
     "municipality (Text2, item 101 when not given); --boundary, --input-order and --real-estate-numbers tick the 地籍 "
     "tab's 境界, 入力順 and 不動産番号 (items 151, 132, 125 when not given); --pdf also writes NAME.pdf beside each "
     "workbook (LibreOffice); --template the user's letter template of request-letters or confirmation-letters "
     "(items 87/88 when not given); --list prints the documents",
     runMake});

}  // namespace
}  // namespace zamru::cli
