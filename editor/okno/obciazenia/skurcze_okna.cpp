// The window side of shrinkage: "Obciążenie skurczem" (the continuous-load
// dialog in per cent), then picks that lay the value on bars or plane
// elements, and the deletions of the "Skurcz" menu.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "common/liczby.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/odczyty_rozne.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/ciagle.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/okno_ciagle.h"
#include "editor/obciazenia/skurcze.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/obciazenia/rysunek_obciazen.h"
#include "editor/okno/okno_dane.h"

namespace qd6::edytor {

namespace ob = obciazenia;

bool ObciazeniaOkna::SkurczPlaskich(Edytor& e) const {
  if (e.Naglowek().TypModelu < TypModeluZadania::OsiowaSymetria || e.LiczbaPlaskich() == 0) return false;
  bool prety = false;
  for (const TPret& p : e.ElementyPretowe) prety = prety || p.Wezel1 > 0;
  return !prety || okno_.TylkoPlyty.Checked();
}

std::vector<std::int32_t> ObciazeniaOkna::ElementySkurczu(Edytor& e, bool plaskie, bool wzdluz) const {
  const std::vector<std::int32_t>& wezly = e.ZbiorWyboru;
  if (plaskie) return wzdluz ? ob::ElementyWzdluzWyboru(e, wezly) : ob::ElementyNaWezlach(e, wezly);
  // Bars with both ends picked, in the order of their first end in the pick.
  std::map<std::int32_t, std::size_t> miejsce;
  for (std::size_t k = 0; k < wezly.size(); ++k) miejsce.emplace(wezly[k], k);
  std::vector<std::pair<std::size_t, std::int32_t>> znalezione;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& p = e.ElementyPretowe[b];
    if (p.Wezel1 <= 0 || (b < e.WidocznePrety.size() && !e.WidocznePrety[b])) continue;
    const auto m1 = miejsce.find(p.Wezel1), m2 = miejsce.find(p.Wezel2);
    if (m1 == miejsce.end() || m2 == miejsce.end()) continue;
    znalezione.emplace_back(std::min(m1->second, m2->second), static_cast<std::int32_t>(b + 1));
  }
  if (wzdluz)
    std::stable_sort(znalezione.begin(), znalezione.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::int32_t> elementy;
  for (const auto& [k, n] : znalezione) elementy.push_back(n);
  return elementy;
}

bool ObciazeniaOkna::ZadajObcSkurczem(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  okno_.KoniecTrybuEdycji(false, false);
  const int typModelu = e.Naglowek().TypModelu;
  {
    TFormCiagle d(e_, "Obciążenie skurczem", ParametrySkurczu, typModelu == 10, nullptr, true);
    d.GroupBox1.SetCaption(" Skurcz ");
    if (!Dialog(d)) return false;
  }
  const ob::StanObcCiaglego p = ParametrySkurczu;
  const bool plaskie = SkurczPlaskich(e);
  auto poloz = [this, &e, p, plaskie](const std::vector<std::int32_t>& elementy, const std::vector<double>& d) {
    if (elementy.empty()) return;
    if (!KrokObciazenia(e, [&] { return ob::PrzylozSkurcze(e, elementy, plaskie, p.Poczatek, p.Koniec, d); })) return;
    ob::ZapiszSchemat(e);
    okno_.PaintBoxSzkic.Invalidate();
  };
  if (p.Regula == ob::rwLinia || p.Regula == ob::rwPlaszczyzna) {
    const bool linia = typModelu == 1 || typModelu == 3 || typModelu == 4 || typModelu == 7 || typModelu == 8;
    okno_.EdycjaGeometrii->RozpocznijWyborPlaszczyzna(
        linia ? "Wybierz linię odniesienia i kierunek zmian" : "Wybierz płaszczyznę odniesienia",
        [&e, p, plaskie, poloz, this] {
          const auto& w = e.Edycja.PunktyWyboru;
          if (w.size() < 3) return;
          auto punkt = [&](std::size_t k) { return TPunkt3{w[k].x, w[k].y, w[k].z}; };
          std::vector<std::int32_t> elementy;
          std::vector<double> d;
          if (!ob::SkurczOdniesienia(e, punkt(0), punkt(1), punkt(2), plaskie, p.Regula, elementy, d)) {
            KomunikatEdytora(e_, "BŁĄD", "Trzy węzły na prostej", "", "OK");
            return;
          }
          poloz(elementy, d);
        });
    return true;
  }
  const bool zmienny = p.Regula != ob::rwStala;
  const std::string prompt =
      zmienny ? "Skurcz zmienny po elementach (" + FormatujLiczbe(e_.Liczby, 2, p.Poczatek) + "%/" + FormatujLiczbe(e_.Liczby, 2, p.Koniec) +
                    "%/mb)"
              : "Skurcz (" + FormatujLiczbe(e_.Liczby, 2, p.Poczatek) + "%)";
  const bool luk = p.Regula == ob::rwLuk;
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      prompt,
      [this, &e, p, plaskie, zmienny, luk, poloz] {
        // The arc hands over its three points: the nodes along it, in their
        // order, are the pick; the next three points make the next arc.
        if (luk) WykonajWybor(e);
        const std::vector<std::int32_t> elementy = ElementySkurczu(e, plaskie, zmienny);
        if (luk) e.Edycja.PunktyWyboru.clear();
        poloz(elementy, ob::OdleglosciSkurczu(e, elementy, plaskie, p.Regula));
      },
      false, zmienny);
  if (luk) okno_.EdycjaGeometrii->LukWybor.Click();
  if (!zmienny) okno_.EdycjaGeometrii->UstawNowaWartosc("Nowy skurcz..", [this, &e] { ZadajObcSkurczem(e); });
  return true;
}

bool ObciazeniaOkna::UsunSkurcze(Edytor& e) {
  return UsunWszystkie(e, "Usunąć wszystkie skurcze?", ob::UsunWszystkieSkurcze);
}

bool ObciazeniaOkna::UsunWybraneSkurczeOkna(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  const bool plaskie = SkurczPlaskich(e);
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      "Usuwanie skurczów - wybierz elementy",
      [this, &e, plaskie] {
        const std::vector<std::int32_t> elementy = ElementySkurczu(e, plaskie, false);
        if (!KrokObciazenia(e, [&] { return ob::UsunWybraneSkurcze(e, elementy, plaskie); })) return;
        ob::ZapiszSchemat(e);
        okno_.PaintBoxSzkic.Invalidate();
      },
      false, false);
  return true;
}

bool ObciazeniaOkna::OdczytajSkurcze(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  // A new read-out shows the read-outs again.
  e.Rysunek.OdczytySkurczuWidoczne = true;
  const bool plaskie = SkurczPlaskich(e);
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      "Odczyt skurczy - wybierz elementy",
      [this, &e, plaskie] {
        const std::vector<TSkurcz>& skurcze = plaskie ? e.Obciazenia.SkurczPlaskich : e.Obciazenia.SkurczPretow;
        const auto rozne = OdczytyRoznychWartosci(e, ElementySkurczu(e, plaskie, false), [&](std::int32_t n) {
          for (const TSkurcz& s : skurcze)
            if (s.Element == n) return KluczWartosci({double(s.Skurcz)});
          return std::string();
        });
        if (ob::DodajOdczytySkurczu(e, rozne, plaskie) > 0)
          okno_.PaintBoxSzkic.Invalidate();
      },
      false, false);
  e.Edycja.OdczytObciazen = true;
  return true;
}

bool ObciazeniaOkna::PokazListeSkurczow(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  const bool plaskie = SkurczPlaskich(e);
  // One pick lists what it found and ends the command.
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      "Lista skurczy - wybierz elementy",
      [this, &e, plaskie] {
        const auto wiersze = ob::SkurczeElementow(e, ElementySkurczu(e, plaskie, false), plaskie);
        if (wiersze.empty()) return;
        PokazListeIZakoncz("TFormListaSkurczow", "Lista skurczów", {"Nr", " % "}, [&] {
          std::vector<std::vector<std::string>> tekst;
          for (const auto& [el, s] : wiersze)
            tekst.push_back({std::to_string(el), FormatujLiczbe(e_.Liczby, e.Naglowek().MiejscaListy, s)});
          return tekst;
        });
      },
      false, false);
  return true;
}

}  // namespace qd6::edytor
