// The cables-or-halves popup of the calculate command.
#include "editor/okno/edycja/zamiana_pretow_okna.h"

#include "editor/edycja/ciegna.h"

#include <algorithm>
#include <string>

#include "komunikaty/komunikat.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/stan_obliczen.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace {

bool Widoczny(const Edytor& e, std::int32_t b) {
  return b >= 1 && static_cast<std::size_t>(b) <= e.ElementyPretowe.size() && e.ElementyPretowe[b - 1].Wezel1 > 0 &&
         (static_cast<std::size_t>(b) > e.WidocznePrety.size() || e.WidocznePrety[b - 1] != 0);
}

void UsunZListy(std::vector<std::int32_t>& lista, const std::vector<std::int32_t>& prety) {
  std::erase_if(lista, [&](std::int32_t b) { return std::find(prety.begin(), prety.end(), b) != prety.end(); });
}

}  // namespace

int ZamienNaCiegna(Edytor& e, const std::vector<std::int32_t>& prety) {
  int n = 0;
  for (std::int32_t b : prety) {
    if (!Widoczny(e, b)) continue;
    // A cable with no compression capacity and no breaking limit.
    UstawCiegno(e.ElementyPretowe[b - 1], TDaneCiegna{false, 0});
    ++n;
  }
  return n;
}

ZamianaPretowOkna::ZamianaPretowOkna(TFormDane& okno, EdycjaOkna& edycja, Edytor& e)
    : PopupMenuZamiana(&okno, "PopupMenuZamiana"),
      Wybrany(&PopupMenuZamiana, "Wybrany", "Dla wybranego fragmentu"),
      ZamAllCiegna(&PopupMenuZamiana, "ZamAllCiegna", "Zamienić pręty na cięgna"),
      WybDoCiegna(&PopupMenuZamiana, "WybDoCiegna", "Wybrać pręty do zamiany"),
      PodAllPrety(&PopupMenuZamiana, "PodAllPrety", "Podzielić wszystkie pręty"),
      WybPrety(&PopupMenuZamiana, "WybPrety", "Wybrać pręty do podziału"),
      okno_(okno),
      edycja_(edycja),
      e_(e) {
  Wybrany.OnClick = [this](ui::Component*) { PokazMenu(); };
  ZamAllCiegna.OnClick = [this](ui::Component*) { ZamienWszystkie(); };
  WybDoCiegna.OnClick = [this](ui::Component*) { WybierzPretyDoZmiany(true); };
  PodAllPrety.OnClick = [this](ui::Component*) { PodzielWszystkie(); };
  WybPrety.OnClick = [this](ui::Component*) { WybierzPretyDoZmiany(false); };
  OknoObliczen& o = e_.Obliczenia.Okno;
  o.MenuZamiany = [this](bool fragment) {
    Wybrany.SetVisible(fragment);
    PokazMenu();
  };
}

ZamianaPretowOkna::~ZamianaPretowOkna() {
  OknoObliczen& o = e_.Obliczenia.Okno;
  o.MenuZamiany = nullptr;
}

void ZamianaPretowOkna::PokazMenu() {
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuZamiana.Popup(p.X, p.Y);
}

void ZamianaPretowOkna::ZamienWszystkie() {
  auto& lista = e_.Obliczenia.PojedynczePretyPrzegubowe;
  okno_.Przerysuj();
  if (!KomunikatEdytora(e_, KomunikatPytanie, "Liczba prętów do zamiany: " + std::to_string(lista.size()), "Zamienić?",
                        "Tak", "Nie"))
    return;
  const bool zmiana = ZamienNaCiegna(e_, lista) > 0;
  lista.clear();
  if (zmiana) ZapiszGeometrieIKrok(e_);
  okno_.Przerysuj();
}

void ZamianaPretowOkna::PodzielWszystkie() {
  auto& lista = e_.Obliczenia.PojedynczePretyPrzegubowe;
  okno_.Przerysuj();
  if (!KomunikatEdytora(e_, KomunikatPytanie, "Liczba prętów do podziału: " + std::to_string(lista.size()), "Podzielić?",
                        "Tak", "Nie"))
    return;
  UstawPodzialNaPol(e_);
  e_.ZbiorWyboru = lista;
  lista.clear();
  PodzielPrety(e_);
  if (!okno_.Skurczone.Checked()) okno_.Skurczone.Click();
  edycja_.PoZmianie(e_);
}

void ZamianaPretowOkna::TylkoListowane(Edytor& e) {
  e.DoWyboruPrety.assign(e.ElementyPretowe.size(), 0);
  for (std::int32_t b : e.Obliczenia.PojedynczePretyPrzegubowe)
    if (Widoczny(e, b)) e.DoWyboruPrety[b - 1] = 1;
}

void ZamianaPretowOkna::WybierzPretyDoZmiany(bool naCiegna) {
  if (!naCiegna) UstawPodzialNaPol(e_);
  edycja_.RozpocznijWyborPretow(
      naCiegna ? "Wybierz pręty do zamiany na cięgna" : "Wybierz pręty do podziału", [this, naCiegna] {
        auto& lista = e_.Obliczenia.PojedynczePretyPrzegubowe;
        std::vector<std::int32_t> wybrane;
        for (std::int32_t b : e_.ZbiorWyboru)
          if (std::find(lista.begin(), lista.end(), b) != lista.end()) wybrane.push_back(b);
        e_.ZbiorWyboru.clear();
        if (wybrane.empty()) return;
        if (naCiegna) {
          if (ZamienNaCiegna(e_, wybrane) > 0) ZapiszGeometrieIKrok(e_);
        } else {
          e_.ZbiorWyboru = wybrane;
          PodzielPrety(e_);
        }
        UsunZListy(lista, wybrane);
        if (lista.empty()) {
          okno_.SpeedButtonZakoncz.Click();
          edycja_.PoZmianie(e_);
          return;
        }
        TylkoListowane(e_);
        edycja_.PoZmianie(e_);
      });
  TylkoListowane(e_);
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
