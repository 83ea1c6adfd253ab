#pragma once
// The list window's output in real windows on an X server, by the user's
// real clicks: "Schowek" copies the list, "Zapisz" writes it as a text file
// (read back here), "Drukuj" with "OK" of "Opis wydruku" prints it (a PDF
// page). Shared by the real-window tests of the families of lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/plik_tekstowy.h"
#include "results/listy/okno_listy.h"
#include "results/listy/opis_wydruku.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/x11/klik_okna.h"
#include "testy_wsparcie/strony_pdf.h"
#include "ui/clipboard.h"
#include "ui/printer.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::wyniki::testy {

namespace fs = std::filesystem;

using ui::testy::Czekaj;
using ui::testy::OknoX;

inline std::vector<std::string> SlowaListyX11(const std::string& linia) {
  std::istringstream s(linia);
  std::vector<std::string> w;
  for (std::string x; s >> x;) w.push_back(x);
  return w;
}

// What came out of one list window.
struct WyjscieListy {
  std::string tytul;
  std::vector<std::string> linie;     // the list box's lines
  std::vector<std::string> linieMin;  // the minimum box's, of a two-box list
  std::string schowek;
  std::vector<std::string> plik;  // the saved file's lines
  int strony = 0;                 // pages of the printed PDF
  bool zamknieta = false;
};

// Every list window that opens: "Schowek", "Zapisz" (the file named
// lista<n> in `folder`), "Drukuj" and "OK" of the print description (into
// lista<n>.pdf), then its own "OK", each a real click; what came out is
// appended to `wyjscia`.
inline void ObslugujListyX11(std::map<std::string, std::function<void(ui::Form&)>>& akcje, const fs::path& folder,
                             std::vector<WyjscieListy>& wyjscia, OdpowiedziMenuQt& menu) {
  akcje["TFormNumerStr"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormNumerStr&>(forma);
    ASSERT_TRUE(Czekaj([&] { return OknoX(d) != 0; }));
    KliknijWOknie(d, d.ButtonOK);
  };
  akcje["TFormListy"] = [folder, &wyjscia, &menu](ui::Form& forma) {
    auto& l = static_cast<TFormListy&>(forma);
    WyjscieListy w;
    ASSERT_TRUE(Czekaj([&] { return OknoX(l) != 0; }));
    w.tytul = l.Lista.Tytul.empty() ? l.Caption() : l.Lista.Tytul;
    for (int i = 0; i < l.ListBoxMax.Items().Count(); ++i) w.linie.push_back(l.ListBoxMax.Items()[i]);
    if (l.Lista.DwieListy)
      for (int i = 0; i < l.ListBoxMin.Items().Count(); ++i) w.linieMin.push_back(l.ListBoxMin.Items()[i]);
    const fs::path plik = folder / ("lista" + std::to_string(wyjscia.size()));
    ui::App().DialogHandler = [plik](ui::CommonDialog& d) {
      static_cast<ui::OpenDialog&>(d).Accept(plik.string());
      return true;
    };
    ui::GetClipboard().Clear();
    KliknijWOknie(l, l.SpeedButtonSchowek);
    w.schowek = ui::GetClipboard().AsText();
    // The reaction and displacement lists offer the plain file in a popup.
    if (l.Lista.Rodzaj == RodzajListy::Przemieszczenia || l.Lista.Rodzaj == RodzajListy::Reakcje)
      menu.Odpowiedz({"Zwykły plik"});
    KliknijWOknie(l, l.SpeedButtonZapisz);
    ui::App().DialogHandler = nullptr;
    if (!CzytajPlikTekstowy(plik.string() + ".TXT", w.plik)) w.plik.clear();
    const fs::path pdf = plik.string() + ".pdf";
    ui::GetPrinter().FileName = pdf.string();
    KliknijWOknie(l, l.SpeedButtonDruk);
    ui::GetPrinter().FileName.clear();
    if (fs::exists(pdf)) w.strony = qd6::testy::StronyPdf(pdf);
    KliknijWOknie(l, l.ButtonOK);
    w.zamknieta = l.GetModalResult() == ui::mrOk;
    wyjscia.push_back(w);
  };
}
// The lines of the window in the clipboard (blank-separated words joined
// by tabs) and in the saved file, the minimum's after "Minimum" at its
// end; all pages printed.
inline void SprawdzWyjscieListy(const WyjscieListy& w) {
  SCOPED_TRACE(w.tytul);
  ASSERT_FALSE(w.linie.empty());
  EXPECT_TRUE(w.zamknieta);
  EXPECT_GE(w.strony, 1) << "nothing printed";
  std::vector<std::vector<std::string>> plik;
  for (const std::string& l : w.plik) plik.push_back(SlowaListyX11(l));
  const auto ciag = [&](const std::vector<std::string>& linie, std::size_t od) {
    if (od + linie.size() > plik.size()) return false;
    for (std::size_t i = 0; i < linie.size(); ++i)
      if (plik[od + i] != SlowaListyX11(linie[i])) return false;
    return true;
  };
  ASSERT_GE(plik.size(), w.linie.size() + w.linieMin.size()) << "nothing saved";
  if (w.linieMin.empty()) {
    EXPECT_TRUE(ciag(w.linie, plik.size() - w.linie.size())) << ::testing::PrintToString(w.plik);
  } else {
    const std::size_t od = plik.size() - w.linieMin.size();
    EXPECT_TRUE(ciag(w.linieMin, od)) << ::testing::PrintToString(w.plik);
    std::size_t m = od;
    while (m > 0 && plik[m - 1] != std::vector<std::string>{"Minimum"}) --m;
    ASSERT_GT(m, w.linie.size()) << "no minimum block";
    bool maks = false;
    for (std::size_t k = 0; k + w.linie.size() < m && !maks; ++k) maks = ciag(w.linie, k);
    EXPECT_TRUE(maks) << ::testing::PrintToString(w.plik);
  }
  for (const std::vector<std::string>* linie : {&w.linie, &w.linieMin})
    for (const std::string& linia : *linie) {
      std::string t;
      for (const std::string& s : SlowaListyX11(linia)) t += (t.empty() ? "" : "\t") + s;
      if (!t.empty()) {
        EXPECT_NE(w.schowek.find(t + "\r\n"), std::string::npos) << linia;
      }
    }
}

}  // namespace qd6::wyniki::testy
