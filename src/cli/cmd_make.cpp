// zamru-cli make SITE DOC...: the "EXCEL" buttons without a window. Documents are named
// by their short id or their Japanese caption; `make --list` prints the registry.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <optional>

#include "cli/command.h"
#include "cli/output_folder.h"
#include "cli/progress_bar.h"
#include "cli/site_options.h"
#include "reports/engine/report_context.h"
#include "reports/document_registry.h"
#include "reports/engine/pdf_copy.h"
#include "reports/owners/owner_selection.h"

// Passed to posix_spawnp so xdg-open inherits this process's environment.
extern char** environ;

namespace zamru::cli {
namespace {

namespace fs = std::filesystem;

// Stage texts and messages as for the other site commands, a progress bar on stderr
// while records are written, and the finished workbook's path on stdout.
class MakeHost : public TerminalHost {
 public:
  // open_ decides whether openDocument also launches xdg-open.
  explicit MakeHost(bool open) : open_(open) {}
  void progress(long done, long total) override { bar_.update(done, total); }
  // A non-empty panel-1 text starts a new stage, so the bar's line is ended before the stage text
  // is printed.
  void setStatus(int panel, const std::string& text) override {
    if (panel == 1 && !text.empty()) bar_.finish();
    TerminalHost::setStatus(panel, text);
  }
  MessageAnswer message(MessageIcon icon, const std::string& title, const std::string& text,
                        MessageButtons buttons) override {
    // The bar is ended first, so the message is not drawn over it.
    bar_.finish();
    return TerminalHost::message(icon, title, text, buttons);
  }
  // The path goes to stdout whether or not the file is opened.
  void openDocument(const fs::path& file) override {
    bar_.finish();
    std::cout << file.string() << '\n';
    if (open_) openWithDesktop(file);
  }

 private:
  // Waits for xdg-open to exit before the next document is made. A spawn failure is only reported
  // and does not fail the run.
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
  // The bar is drawn on stderr, and stderrIsTerminal() tells it whether that stream is a terminal.
  ProgressBar bar_{std::cerr, stderrIsTerminal()};
};

// One tab-separated line per document: id, caption, tab, check box.
int listDocuments() {
  for (const auto& e : reports::DocumentRegistry())
    std::cout << e.id << '\t' << e.caption << '\t' << e.tab << '\t' << e.checkBox << '\n';
  return kOk;
}


// Empty parts are dropped: "P00001,,P00002," gives {"P00001", "P00002"}, and an empty text gives
// an empty list.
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

// `command` is the name the user typed (make, labels or chart), for usage errors.
int runMake(const std::vector<std::string>& args, std::string_view command = "make") {
  const auto usage = [command](const std::string& why) { return usageError(command, why); };
  // --list is honoured only as the sole argument; anywhere else it is a usage error.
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
  // make's own options are taken here. An option that lacks its value, like any other word, goes
  // to `rest`, where parseSiteOptions judges it.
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
      // combo refers to whichever of cmb1 and cmb2 the option names; text that stoi cannot read is
      // a usage error.
      int& combo = args[i] == "--cmb1" ? window.cmb1 : window.cmb2;
      try {
        combo = std::stoi(args[++i]);
      } catch (const std::exception&) {
        return usage(args[i - 1] + " にはリストの番号（0、1、2）を指定してください。");
      }
    }
    else if (args[i] == "--boundary") boundary = true;
    else if (args[i] == "--input-order") inputOrder = true;
    else if (args[i] == "--real-estate-numbers") realEstate = true;
    else if (args[i] == "--list") return usage("--list はほかの引数と一緒には使えません。");
    else rest.push_back(args[i]);
  }
  SiteOptions options;
  std::string error;
  if (!parseSiteOptions(rest, options, error)) return usage(error);
  // The first positional is the site and each later one a document, so at least one document is
  // required.
  if (options.positional.size() < 2)
    return usage(options.positional.empty() ? kSiteMissing : "作成する調書を指定してください（make --list で一覧）。");
  std::vector<const reports::DocumentEntry*> chosen;
  // Every document name is resolved before the site is opened, so an unknown name fails fast.
  for (size_t i = 1; i < options.positional.size(); ++i) {
    const auto* entry = reports::FindDocument(options.positional[i]);
    if (!entry) return usage("「" + options.positional[i] + "」という調書はありません（make --list で一覧）。");
    chosen.push_back(entry);
  }

  // The user's template for this run, in the item its "雛形選択" button sets: the letters'
  // items 87 and 88, the chart's item 86.
  int templateItem = 0;
  // Exactly one chosen document may take the template: "make SITE request-letters land-survey
  // --template T.xlsx" sets item 87. Two template documents, or none, are usage errors.
  if (templateFile) {
    for (const auto* entry : chosen) {
      const int item = entry->id == "request-letters"        ? 87
                       : entry->id == "confirmation-letters" ? 88
                       : entry->id == "inheritance-chart"    ? 86
                                                             : 0;
      if (item == 0) continue;
      if (templateItem != 0)
        return usage("--template で指定できる雛形は1つの調書の分だけです（ほかは --set 86/87/88=FILE で）。");
      templateItem = item;
    }
    if (templateItem == 0)
      return usage("--template は立会依頼書（request-letters）・境界立会確認書（confirmation-letters）・相続関係説明図（chart）の雛形です。");
  }

  MakeHost host(open);
  Site site;
  SettingsItems settings;
  if (const int status = openSite(options, options.positional[0], site, settings, host); status != kOk) return status;
  // Without --out the documents go to the site folder; only a folder given by --out is created
  // here.
  const fs::path folder = out ? *out : site.siteFolder;
  if (out && !ensureOutputFolder(folder)) return kRefused;
  // The PDF request is made through the settings passed on to MakeDocuments.
  if (pdf) settings.setNumber(reports::kPdfBesideItem, 1);
  // The template path is made absolute against the current directory before it is stored in its
  // item.
  if (templateItem != 0) settings.setText(templateItem, fs::absolute(*templateFile).string());
  // The window's Text2 starts from item 101, where it was kept at the last shutdown.
  window.municipality = municipality ? *municipality : settings.text(101);
  // A flag given on the command line wins; otherwise the box starts as its item says, ticked only
  // when the item is 1.
  window.check3 = boundary.value_or(settings.integer(151) == 1);
  window.check4 = inputOrder.value_or(settings.integer(132) == 1);
  window.chkFDU = realEstate.value_or(settings.integer(125) == 1);
  // The owner dialogs open with Check1 and Check2 from items 14 and 15.
  window.labelCheck1 = settings.integer(14) == 1;
  // Check2 is ticked by --with-co-owners or by item 15 being 1.
  window.labelCheck2 = withCoOwners || settings.integer(15) == 1;
  // Every unknown person code is reported, and any unknown code refuses the run before anything is
  // made.
  if (persons) {
    std::vector<std::string> unknown;
    window.persons = reports::PersonsByCode(site, commaList(*persons), unknown);
    for (const auto& code : unknown) std::cerr << "個人CD「" << code << "」の所有者は PERSON シートにいません\n";
    if (!unknown.empty()) return kRefused;
  }
  reports::ExcelContext context(host, folder);
  // A false result from MakeDocuments becomes kRefused.
  return reports::MakeDocuments(context, site, settings, chosen, window) ? kOk : kRefused;
}

// The owner dialogs' jobs under their own names: the same as make with their document.
int runOne(std::string_view command, const char* id, std::vector<std::string> args) {
  // The document id is inserted after the first argument, so the site must come first: "labels
  // SITE --out D" becomes "SITE labels --out D". A leading option is reported as a missing site.
  if (args.empty() || args[0].rfind("--", 0) == 0) return usageError(command, kSiteMissing);
  args.insert(args.begin() + 1, id);
  return runMake(args, command);
}

// make's lambda passes no command name, so its usage errors name "make".
const bool registered = registerCommand(
    {"make",
     "make SITE DOC... [--out DIR] [--settings FILE] [--set ITEM=VALUE]... [--filter A,B] [--witness-date DATE] "
     "[--municipality NAME] [--cmb1 N] [--cmb2 N] [--boundary] [--input-order] [--real-estate-numbers] "
     "[--persons CODE,...] [--with-co-owners] [--template FILE] [--pdf] [--open] | make --list",
     "produces documents (by id or caption, e.g. land-survey or 土地調査表) into the site folder or DIR and prints "
     "each workbook's path\n"
     "--witness-date: the witness date chosen on the その他 tab (for labels the date of PSNDialog)\n"
     "--municipality: the target municipality (Text2; item 101 when not given)\n"
     "--cmb1, --cmb2: list indexes of the 国交省 tab's combo boxes (Cmb1: 0 一覧, 1 総括, 2 農地 for the land "
     "record; Cmb2: 0 ダム, 1 調査書, 2 総括)\n"
     "--boundary, --input-order, --real-estate-numbers: tick the 地籍 tab's 境界, 入力順 and 不動産番号 (items 151, "
     "132, 125 when not given)\n"
     "--persons: the person codes selected in the grid of the label or chart dialog; --with-co-owners its Check2\n"
     "--template: the user's template of request-letters, confirmation-letters or the chart (items 87, 88, 86 when "
     "not given)\n"
     "--pdf: also writes NAME.pdf beside each workbook (LibreOffice); --open: opens each workbook\n"
     "--list: prints the documents",
     "調書（ID または名前で。例: land-survey、土地調査表）を現場フォルダまたは DIR に作成し、各ワークブックのパスを"
     "表示します\n"
     "--witness-date: 「その他」タブで選ぶ立会日（宛名は PSNDialog の日付）\n"
     "--municipality: 対象市町村（Text2。省略時は項目 101）\n"
     "--cmb1・--cmb2: 国交省タブのコンボボックスの番号（Cmb1: 0 一覧、1 総括、2 農地、Cmb2: 0 ダム、1 調査書、"
     "2 総括）\n"
     "--boundary・--input-order・--real-estate-numbers: 地籍タブの境界・入力順・不動産番号のチェック"
     "（省略時は項目 151・132・125）\n"
     "--persons: 宛名・相続関係説明図のダイアログで選ぶ個人CD、--with-co-owners: その Check2\n"
     "--template: 立会依頼書・境界立会確認書・相続関係説明図の雛形（省略時は項目 87・88・86）\n"
     "--pdf: 各ワークブックの横に PDF も作成（LibreOffice）、--open: 各ワークブックを開く\n"
     "--list: 調書の一覧を表示",
     [](const std::vector<std::string>& args) { return runMake(args); }});
// labels runs make with the "labels" document, and its usage errors name "labels".
const bool labelsRegistered = registerCommand(
    {"labels",
     "labels SITE [--persons CODE,...] [--witness-date DATE] [--with-co-owners] [--set 131=1] [--set 14=1] "
     "[--out DIR] ...",
     "address labels (宛名): the persons given, or the owners witnessed on DATE (first co-owner of a group, every "
     "one with --with-co-owners), or every person; item 131 = 1 takes the 14-label sheet, item 14 = 1 addresses "
     "organisations 御中; make's options apply",
     "宛名ラベル: 指定した個人、または DATE に立ち会う所有者（共有は代表者、--with-co-owners で全員）、"
     "指定がなければ全員。項目 131 = 1 で14面のシート、項目 14 = 1 で団体に「御中」。make のオプションが使えます",
     [](const std::vector<std::string>& args) { return runOne("labels", "labels", args); }});
// chart runs make with the "inheritance-chart" document, and its usage errors name "chart".
const bool chartRegistered = registerCommand(
    {"chart", "chart SITE --template FILE [--persons CODE,...] [--out DIR] ...",
     "inheritance relationship chart (相続関係説明図) on the user's template FILE (item 86 when not given), for the "
     "persons given or every person with an inheritance key; make's options apply",
     "相続関係説明図を利用者の雛形 FILE（省略時は項目 86）に、指定した個人または相続キーのある全員について作成します。"
     "make のオプションが使えます",
     [](const std::vector<std::string>& args) { return runOne("chart", "inheritance-chart", args); }});

}  // namespace
}  // namespace zamru::cli
