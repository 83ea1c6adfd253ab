// What the Qt backend takes from the desktop: its palette as the system
// colours of the models, and Qt's own Polish texts for the dialogs Qt draws
// itself (file, print, colour and font dialogs).
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QTranslator>

#include "ui/qt/zaplecze.h"

namespace ui::qt {

namespace {

Color Z(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace

SystemColorScheme KoloryPulpitu(const QPalette& p) {
  using P = QPalette;
  SystemColorScheme s = ClassicSystemColors();
  const auto k = [&](P::ColorRole r, P::ColorGroup g = P::Active) { return Z(p.color(g, r)); };
  s[0] = k(P::Button);                          // scroll bar
  s[1] = k(P::Dark);                            // desktop
  s[2] = k(P::Highlight);                       // active caption
  s[3] = k(P::Highlight, P::Inactive);          // inactive caption
  s[4] = k(P::Window);                          // menu
  s[5] = k(P::Base);                            // window
  s[6] = k(P::Shadow);                          // window frame
  s[7] = k(P::WindowText);                      // menu text
  s[8] = k(P::Text);                            // window text
  s[9] = k(P::HighlightedText);                 // caption text
  s[10] = k(P::Window);                         // active border
  s[11] = k(P::Window);                         // inactive border
  s[12] = k(P::Mid);                            // application work space
  s[13] = k(P::Highlight);                      // highlight
  s[14] = k(P::HighlightedText);                // highlight text
  s[15] = k(P::Button);                         // button face
  s[16] = k(P::Dark);                           // button shadow
  s[17] = k(P::Text, P::Disabled);              // grey text
  s[18] = k(P::ButtonText);                     // button text
  s[19] = k(P::HighlightedText, P::Inactive);   // inactive caption text
  s[20] = k(P::Light);                          // button highlight
  s[21] = k(P::Shadow);                         // 3-D dark shadow
  s[22] = k(P::Midlight);                       // 3-D light
  s[23] = k(P::ToolTipText);                    // tool-tip text
  s[24] = k(P::ToolTipBase);                    // tool-tip background
  s[26] = k(P::Link);                           // hot-tracked item
  s[27] = k(P::Highlight);                      // gradient of the active caption
  s[28] = k(P::Highlight, P::Inactive);         // gradient of the inactive caption
  s[29] = k(P::Highlight);                      // menu highlight
  s[30] = k(P::Window);                         // menu bar
  return s;
}

void WczytajTlumaczeniaQt() {
  static bool wczytane = false;
  if (wczytane || !QCoreApplication::instance()) return;
  wczytane = true;
  // The translations of Qt itself (Debian's qt6-translations-l10n); without
  // them Qt's dialogs stay in English and the program goes on.
  auto* t = new QTranslator(QCoreApplication::instance());
  if (t->load(QLocale(QLocale::Polish, QLocale::Poland), "qtbase", "_",
              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(t);
  else
    delete t;
}

}  // namespace ui::qt
