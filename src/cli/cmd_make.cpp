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
#include "reports/owners/owner_selection.h"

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
               "[--filter A,B] [--witness-date DATE] [--municipality NAME] [--cmb1 N] [--cmb2 N] [--boundary] "
               "[--input-order] [--real-estate-numbers] [--persons CODE,...] [--with-co-owners] [--template FILE] "
               "[--pdf] [--open]\n       zamru-cli make --list\n";
  return kUsage;
}

std::vector<std::string> commaList(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const auto comma = text.find(',', start);
    const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!part.empty()) parts.push_back(part);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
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
  std::optional<std::string> templateFile;
  std::optional<std::string> persons;
  bool withCoOwners = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--open") open = true;
    else if (args[i] == "--pdf") pdf = true;
    else if (args[i] == "--persons" && i + 1 < args.size()) persons = args[++i];
    else if (args[i] == "--with-co-owners") withCoOwners = true;
    else if (args[i] == "--template" && i + 1 < args.size()) templateFile = args[++i];
    else if (args[i] == "--out" && i + 1 < args.size()) out = args[++i];
    else if (args[i] == "--witness-date" && i + 1 < args.size()) window.witnessDate = args[++i];
    else if (args[i] == "--municipality" && i + 1 < args.size()) municipality = args[++i];
    else if ((args[i] == "--cmb1" || args[i] == "--cmb2") && i + 1 < args.size()) {
      int& combo = args[i] == "--cmb1" ? window.cmb1 : window.cmb2;
      try {
        combo = std::stoi(args[++i]);
      } catch (const std::exception&) {
        return usage(args[i - 1] + " takes a list index (0, 1 or 2)");
      }
    }
    else if (args[i] == "--boundary") boundary = true;
    else if (args[i] == "--input-order") inputOrder = true;
    else if (args[i] == "--real-estate-numbers") realEstate = true;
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

  // The user's template for this run, in the item its "雛形選択" button sets: the letters'
  // items 87 and 88, the chart's item 86.
  int templateItem = 0;
  if (templateFile) {
    for (const auto* entry : chosen) {
      const int item = entry->id == "request-letters"        ? 87
                       : entry->id == "confirmation-letters" ? 88
                       : entry->id == "inheritance-chart"    ? 86
                                                             : 0;
      if (item == 0) continue;
      if (templateItem != 0) return usage("--template names one document's template (use --set 86/87/88=FILE for more)");
      templateItem = item;
    }
    if (templateItem == 0) return usage("--template is for request-letters, confirmation-letters or the chart");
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
  if (templateItem != 0) settings.setText(templateItem, fs::absolute(*templateFile).string());
  // The window's Text2 starts from item 101, where it was kept at the last shutdown.
  window.municipality = municipality ? *municipality : settings.text(101);
  window.check3 = boundary.value_or(settings.integer(151) == 1);
  window.check4 = inputOrder.value_or(settings.integer(132) == 1);
  window.chkFDU = realEstate.value_or(settings.integer(125) == 1);
  // The owner dialogs open with Check1 and Check2 from items 14 and 15.
  window.labelCheck1 = settings.integer(14) == 1;
  window.labelCheck2 = withCoOwners || settings.integer(15) == 1;
  if (persons) {
    std::vector<std::string> unknown;
    window.persons = reports::PersonsByCode(site, commaList(*persons), unknown);
    for (const auto& code : unknown) std::cerr << "個人CD「" << code << "」の所有者は PERSON シートにいません\n";
    if (!unknown.empty()) return kRefused;
  }
  reports::ExcelContext context(host, folder);
  return reports::MakeDocuments(context, site, settings, chosen, window) ? kOk : kRefused;
}

// The owner dialogs' jobs under their own names: the same as make with their document.
int runOne(const char* id, std::vector<std::string> args) {
  if (args.empty() || args[0].rfind("--", 0) == 0) return usage("SITE missing");
  args.insert(args.begin() + 1, id);
  return runMake(args);
}

const bool registered = registerCommand(
    {"make",
     "make SITE DOC... [--out DIR] [--settings FILE] [--set ITEM=VALUE]... [--filter A,B] [--witness-date DATE] "
     "[--municipality NAME] [--cmb1 N] [--cmb2 N] [--boundary] [--input-order] [--real-estate-numbers] "
     "[--persons CODE,...] [--with-co-owners] [--template FILE] [--pdf] [--open] | make --list",
     "produces documents (by id or caption, e.g. land-survey or 土地調査表) into the site folder or DIR and prints "
     "each workbook's path; --witness-date is the witness date chosen on the その他 tab (for labels the date of "
     "PSNDialog), --municipality the target municipality (Text2, item 101 when not given); --cmb1 and --cmb2 the "
     "list indexes of the 国交省 tab's combo boxes (Cmb1: 0 一覧, 1 総括, 2 農地 for the land record; Cmb2: 0 ダム, "
     "1 調査書, 2 総括); --boundary, --input-order and --real-estate-numbers tick the 地籍 tab's 境界, 入力順 and "
     "不動産番号 (items 151, 132, 125 when not given); --persons the person codes selected in the grid of the label "
     "or chart dialog, --with-co-owners its Check2; --template the user's template of request-letters, "
     "confirmation-letters or the chart (items 87, 88, 86 when not given); --pdf also writes NAME.pdf beside each "
     "workbook (LibreOffice); --list prints the documents",
     runMake});
const bool labelsRegistered = registerCommand(
    {"labels",
     "labels SITE [--persons CODE,...] [--witness-date DATE] [--with-co-owners] [--set 131=1] [--set 14=1] "
     "[--out DIR] ...",
     "address labels (宛名): the persons given, or the owners witnessed on DATE (first co-owner of a group, every "
     "one with --with-co-owners), or every person; item 131 = 1 takes the 14-label sheet, item 14 = 1 addresses "
     "organisations 御中; make's options apply",
     [](const std::vector<std::string>& args) { return runOne("labels", args); }});
const bool chartRegistered = registerCommand(
    {"chart", "chart SITE --template FILE [--persons CODE,...] [--out DIR] ...",
     "inheritance relationship chart (相続関係説明図) on the user's template FILE (item 86 when not given), for the "
     "persons given or every person with an inheritance key; make's options apply",
     [](const std::vector<std::string>& args) { return runOne("inheritance-chart", args); }});

}  // namespace
}  // namespace zamru::cli
