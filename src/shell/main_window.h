#pragma once
// Form1, the main window "Zamru2": loading, the extraction filter, condition files and the
// five tabs of documents. It holds no data of its own beyond control states: the site and
// the settings items belong to the session that created it.
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <filesystem>
#include <memory>

#include "shell/output_checks.h"
#include "shell/window_dialogs.h"
#include "shell/window_services.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace zamru {
class SettingsItems;
struct Site;
}  // namespace zamru

namespace zamru::shell {

class DocumentNotice;
class RecentSites;

inline constexpr const char* kMainWindowTitle = "Zamru2";
inline constexpr const char* kNoInputLabel = "入力データがセットされてません。";

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(SettingsItems& items, Site& site, std::filesystem::path programFolder, WindowServices services,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // Start-up: the controls, Label2, Label7 and Label8 from the items.
  void restoreFromSettings();
  // Shutdown: the controls' state into their items.
  void storeIntoSettings();
  DocumentChoices documentChoices() const;
  GeneratorTable& generators() { return generators_; }
  DialogTable& dialogs() { return dialogs_; }
  Host& host() { return host_; }
  const WindowServices& services() const { return services_; }
  // Hands a finished workbook to the desktop and lists it in the notice; what the
  // document dialogs opened from here use as well.
  qt::DocumentOpener documentOpener();

  // Loads a site's input workbook (or the "ZamruDAT" workbook of a site folder) as the
  // load button does after its file dialog: from the recent sites, a dropped file, the
  // command line or a second start. While a job runs the site waits for its end.
  bool loadSite(const QString& path);
  // A second start of the program: the window comes to the front and loads `site` when
  // one was given.
  void activate(const QString& site);
  // A load, filter or document job is running: the controls are disabled meanwhile.
  bool jobRunning() const;
  RecentSites& recentSites() { return *recent_; }
  DocumentNotice* documentNotice() const { return notice_; }

  // What the shutdown does after storing the controls (save the file); returns false to
  // keep the window open. Set by the session.
  std::function<bool()> onShutdown;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildControls();
  void buildMenu();
  void setTabOrderFromLoadButton();
  void refreshRecentMenu();
  QWidget* buildCommonTab();
  QWidget* buildMinistryTab();
  QWidget* buildPrefectureTab();
  QWidget* buildOtherTab();
  QWidget* buildCadastralTab();
  void connectControls();

  // Runs a button's work; a failure that escapes the core is reported instead of ending
  // the program (which would lose the run's settings).
  void guarded(const std::function<void()>& work);
  // Runs long work with the progress dialog, the controls disabled; false when the user
  // stopped it. `stoppable` false: the work cannot be stopped halfway (no "中止").
  bool runJob(const QString& title, const std::function<void()>& work, bool stoppable = true);
  void endJob();
  void setControlsEnabled(bool enabled);
  void runOutput(OutputButton button);
  // The boxes behind jobs that have no generator in this version: named, never skipped
  // silently.
  void tellUnproducible(const QStringList& captions, bool othersRun);
  // After a load that did not replace the site: the path, counts and state of the site
  // that is still in force.
  void showSiteInForce(const QString& why);
  bool handOverDocument(const QString& file);
  // A site from a drop or a second start, unless a dialog is open over the window.
  void loadSiteFromOutside(const QString& site);
  QString loadDialogFolder() const;
  void loadInputData();      // BOTAN1
  void checkInputData();     // InputCheck
  void applyFilter();        // BOTAN6
  void saveConditions();     // BOTAN4
  void loadConditions();     // BOTAN5
  void openSystemDialog();   // Command1
  void openDialog(WindowDialog dialog);
  void chooseTemplate(int item, const QString& title, QLabel* label);  // Command6, Command7
  void refillWitnessDates();
  // OptB1 and Chk1 to Chk9 from items 18 and 20 to 28 (start-up and condition files).
  void restoreConditionControls();
  void setChk1to9(const std::array<int, 9>& values);
  std::array<int, 9> chk1to9() const;
  QString chooseFile(qt::FileDialogRequest request);

  SettingsItems& items_;
  Site& site_;
  std::filesystem::path programFolder_;
  WindowServices services_;
  qt::QtHost host_;
  GeneratorTable generators_;
  DialogTable dialogs_;
  bool shuttingDown_ = false;
  bool closeAfterJob_ = false;  // the window was closed while a job ran
  QString pendingSite_;         // a site to load once the running job has ended
  std::unique_ptr<RecentSites> recent_;
  DocumentNotice* notice_ = nullptr;  // owned by the window (a child), made with the first workbook
  QStringList produced_;  // the workbooks of the running (or last) job

 public:
  // The controls under their given names (also their objectNames), for the tabs' builders.
  QPushButton *InputCheck{};  // "入力チェック", beside BOTAN1
  QPushButton *BOTAN1{}, *BOTAN3{}, *BOTAN4{}, *BOTAN5{}, *BOTAN6{}, *BOTAN7{}, *Command1{};
  QMenu* RecentMenu{};  // "最近使った現場" in the menu "ファイル"
  QLabel *Label1{}, *Label2{}, *Label3{}, *Label7{}, *Label8{}, *Label9{};
  std::array<QRadioButton*, 2> OptB1{};
  QLineEdit *Text1{}, *Text2{};
  std::array<QLabel*, 3> SBar1Panels{};
  QTabWidget* SSTab1{};
  // 共通
  QCheckBox *Chk1{}, *Chk5{}, *Chk6{}, *Chk61{};
  QPushButton *Cmd1{}, *Cmd11{}, *Cmd12{}, *Command5{};
  // 国交省
  std::array<QCheckBox*, 9> Chk2k{};
  QComboBox *Cmb1{}, *Cmb2{};
  QPushButton *Cmd2{}, *Cmd21{}, *Command9{};
  // 県
  QCheckBox *chk2{}, *Chk3{}, *Chk4{}, *Chk8{};
  QPushButton *Cmd3{}, *Cmd31{}, *Cmd32{}, *Cmd33{}, *Cmd34{}, *Command10{};
  // その他
  QCheckBox *Chk7{}, *Chk9{}, *Chk10{}, *Chk11{}, *Chk12{}, *Check2{};
  QComboBox* TICMB{};
  QPushButton *Cmd4{}, *Cmd41{}, *Command4{}, *Command6{}, *Command7{}, *Command8{}, *Command11{};
  // 地籍
  std::array<QCheckBox*, 13> Chktsk{};
  QCheckBox *Check3{}, *Check4{}, *ChkFDU{};
  QPushButton *Cmnd5{}, *Cmd51{}, *Command2{}, *Command3{};
};

}  // namespace zamru::shell
