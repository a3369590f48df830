#pragma once
// Qt's own texts (the buttons of the file dialogs and message boxes, "はい"/"いいえ", the
// context menus of text boxes) in Japanese, whatever language the desktop is set to: the
// offices that use these programs read Japanese, and every text of ours is Japanese.
class QCoreApplication;

namespace zamru::qt {

// Loads Qt's Japanese catalogue (Debian package qt6-translations-l10n) into the
// application. False when it is not installed: Qt's texts then stay in English.
bool installJapaneseQtTranslations(QCoreApplication& app);

}  // namespace zamru::qt
