#include "editor/okno/zamiana_pretow.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/edycja/edycja.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/model.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

void PodzielNaDwie(Edytor& e) {
  StanEdycji& s = e.Edycja;
  s.LiczbaCzesci = 2;
  s.Rowno = true;
  s.PelnyZakres = s.WgDlugosci = false;
  s.PierwszyWezelOdcinka = s.OstatniWezelOdcinka = 0;
  PodzielPrety(e);
  const StanWidoku& w = e.Widok;
  ObliczRzutyWszystkichWezlow(e);
  DopasujRysunek(e, w.SrodekXc, w.SrodekYc, w.SrodekDu, w.SrodekDv);
}

void UsunSchematyBezObciazen(Edytor& e) {
  const std::vector<std::int32_t>& puste = StanObliczen().PrzypadkiBezObciazen;
  const std::int32_t n = e.Naglowek().LiczbaSchematow;
  if (puste.empty() || n < 1) return;
  if (e.Pliki().DOD.Istnieje() &&
      !KomunikatEdytora("PYTANIE", "Dodatkowe warianty zostaną usunięte", "Kontynuować?", "Tak", "Nie"))
    return;
  std::vector<std::int32_t> znaczniki(static_cast<std::size_t>(n), 0);
  for (std::int32_t s : puste)
    if (s >= 1 && s <= n) znaczniki[s - 1] = 1;
  for (const char* r : {"DOD", "DEN", "ZBO", "WZB", "WA0", "WA1", "WA2", "WA3", "WA4", "WA5", "PRS"})
    std::filesystem::remove(e.zadanie.Sciezka(r));
  obciazenia::UsunIPrzenumerujSchematy(e, znaczniki);
}

ZamianaPretowOkna::ZamianaPretowOkna(TFormDane& okno)
    : PopupMenuZamiana(&okno, "PopupMenuZamiana"),
      Wybrany(&PopupMenuZamiana, "Wybrany", "Dla wybranego fragmentu"),
      ZamAllCiegna(&PopupMenuZamiana, "ZamAllCiegna", "Zamienić pręty na cięgna"),
      WybDoCiegna(&PopupMenuZamiana, "WybDoCiegna", "Wybrać pręty do zamiany"),
      PodAllPrety(&PopupMenuZamiana, "PodAllPrety", "Podzielić wszystkie pręty"),
      WybPrety(&PopupMenuZamiana, "WybPrety", "Wybrać pręty do podziału"),
      okno_(okno) {
  Wybrany.OnClick = [this](ui::Component*) {
    const ui::TPoint p = ui::Mouse().CursorPos();
    PopupMenuZamiana.Popup(p.X, p.Y);
  };
  ZamAllCiegna.OnClick = [this](ui::Component*) { ZamAllCiegnaClick(StanEdytora()); };
  PodAllPrety.OnClick = [this](ui::Component*) { PodAllPretyClick(StanEdytora()); };
  WybDoCiegna.OnClick = [this](ui::Component*) { WybierzPrety(true); };
  WybPrety.OnClick = [this](ui::Component*) { WybierzPrety(false); };
}

void ZamianaPretowOkna::Pokaz(bool fragment) {
  Wybrany.SetVisible(fragment);
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuZamiana.Popup(p.X, p.Y);
}

void ZamianaPretowOkna::ZamAllCiegnaClick(Edytor& e) {
  std::vector<std::int32_t>& lista = StanObliczen().PojedynczePretyPrzegubowe;
  okno_.Przerysuj();
  if (!KomunikatEdytora("PYTANIE", "Liczba prętów do zamiany: " + std::to_string(lista.size()), "Zamienić?", "Tak",
                        "Nie"))
    return;
  NaCiegna(e, lista);
  lista.clear();
  okno_.Przerysuj();
}

void ZamianaPretowOkna::NaCiegna(Edytor& e, const std::vector<std::int32_t>& prety) {
  for (std::int32_t n : prety) {
    if (n < 1 || n > e.LiczbaPretow() || !PretWidoczny(e, n)) continue;
    TPret& p = e.ElementyPretowe[n - 1];
    p.RodzajPreta = 3;
    p.Koniec1 = p.Koniec2 = 0;
    p.DlugoscKonstrukcyjna = 0;
  }
  if (const std::string blad = ZapiszPrety(e); !blad.empty())
    KomunikatEdytora("BŁĄD", "Błąd zapisu pliku", std::filesystem::path(blad).filename().string(), "OK");
}

std::vector<std::int32_t> ZamianaPretowOkna::ZListy(const std::vector<std::int32_t>& prety) {
  std::vector<std::int32_t>& lista = StanObliczen().PojedynczePretyPrzegubowe;
  std::vector<std::int32_t> wynik;
  for (std::int32_t n : prety) {
    auto it = std::find(lista.begin(), lista.end(), n);
    if (it == lista.end()) continue;
    wynik.push_back(n);
    lista.erase(it);
  }
  return wynik;
}

void ZamianaPretowOkna::WybierzPrety(bool ciegna) {
  if (!okno_.EdycjaGeometrii) return;
  okno_.EdycjaGeometrii->RozpocznijWyborPretow(ciegna ? "Wybierz pręty do zamiany na cięgna" : "Wybierz pręty do podziału",
                                              [this, ciegna] {
                                                Edytor& e = StanEdytora();
                                                const std::vector<std::int32_t> prety = ZListy(e.ZbiorWyboru);
                                                if (prety.empty()) return;
                                                if (ciegna) {
                                                  NaCiegna(e, prety);
                                                } else {
                                                  e.ZbiorWyboru = prety;
                                                  PodzielNaDwie(e);
                                                  okno_.Skurczone.SetChecked(true);
                                                }
                                                okno_.Przerysuj();
                                              });
}

void ZamianaPretowOkna::PodAllPretyClick(Edytor& e) {
  std::vector<std::int32_t>& lista = StanObliczen().PojedynczePretyPrzegubowe;
  if (!KomunikatEdytora("PYTANIE", "Liczba prętów do podziału: " + std::to_string(lista.size()), "Podzielić?", "Tak",
                        "Nie"))
    return;
  e.ZbiorWyboru = lista;
  PodzielNaDwie(e);
  lista.clear();
  okno_.Skurczone.SetChecked(true);
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
