#include "editor/okno/podpory/lista_podpor.h"

#include <algorithm>

#include "common/bufor_listy.h"
#include "common/zadanie_pliki.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/porady.h"

namespace qd6::edytor {

TListaKolumn ListaPodporWezlow(const Edytor& e, const std::vector<std::int32_t>& wezly) {
  TListaKolumn l;
  std::vector<const TPodpora*> podpory;
  std::vector<std::int32_t> numery;
  for (std::int32_t w : wezly) {
    const auto p = std::find_if(e.PodporyWezlow.begin(), e.PodporyWezlow.end(),
                                [w](const TPodpora& q) { return q.Wezel == w; });
    if (p == e.PodporyWezlow.end()) continue;
    podpory.push_back(&*p);
    numery.push_back(w);
  }
  bool trzymany[6] = {};
  for (const TPodpora* p : podpory)
    for (int k = 0; k < 6; ++k) trzymany[k] = trzymany[k] || p->Stopnie[k] != 0;
  const bool osiowa = e.TypModelu() == TypModeluZadania::OsiowaSymetria;
  const char* const nazwy[6] = {osiowa ? "R" : "X", "Y", "Z", "Xx", "Yy", "Zz"};
  l.Naglowki.push_back("Nr");
  std::vector<int> kolumny;
  for (int k = 0; k < 6; ++k) {
    if (!trzymany[k]) continue;
    kolumny.push_back(k);
    // Displacements two blanks either side, rotations one.
    l.Naglowki.push_back(k < 3 ? std::string("  ") + nazwy[k] + "  " : std::string(" ") + nazwy[k] + " ");
  }
  const bool numeracjaWlasna = e.zadanie.Naglowek.ListaNumer != 0;
  for (std::size_t i = 0; i < podpory.size(); ++i) {
    const TPodpora& p = *podpory[i];
    std::vector<std::string> w{std::to_string(numeracjaWlasna ? numery[i] : static_cast<std::int32_t>(i + 1))};
    for (std::size_t c = 0; c < kolumny.size(); ++c) {
      std::string t;
      if (p.Stopnie[kolumny[c]]) {
        t = std::to_string(p.Typ);
        if (p.Typ2 != 0) t += "/" + std::to_string(p.Typ2);
      }
      // The window puts one blank before each cell: the rest of the
      // heading's width is the cell's.
      w.push_back(DopelnijZLewej(t, LiczbaZnakow(l.Naglowki[c + 1]) - 1));
    }
    l.Wiersze.push_back(std::move(w));
  }
  return l;
}

TListaKolumn ListaTypowPodpor(const std::vector<TTypPodpory>& typy) {
  TListaKolumn l;
  l.Naglowki = {"Nr", " Opis "};
  for (std::size_t n = 1; n <= typy.size(); ++n) l.Wiersze.push_back({std::to_string(n), " " + typy[n - 1].Nazwa.Tekst()});
  return l;
}

void OknoPodpor::RozpocznijListePodpor() {
  okno_.ListaWyboru->Ukryj();
  PokazPorade(e_, 1, "Pokaż/Podpory/Lista");
  // The supports and the nodes are drawn while they are picked.
  okno_.PokazIkonyPodpor.SetChecked(true);
  PokazPodpory.SetChecked(true);
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Lista podpór - wybierz podpory", [this] {
    if (e_.ZbiorWyboru.empty()) return;
    const TListaKolumn l = ListaPodporWezlow(e_, e_.ZbiorWyboru);
    okno_.Przerysuj();
    if (!l.Wiersze.empty()) {
      TFormListaKolumn d("TFormListy", "Warunki podporowe", l.Naglowki, l.Wiersze);
      d.UstawZadanie(e_);
      // "Numer" is kept in the task between openings.
      d.UstawNumeracje(e_.Naglowek().ListaNumer != 0, [this](bool) {
        return ListaPodporWezlow(e_, e_.ZbiorWyboru).Wiersze;
      });
      PokazListeKolumn(d, okno_.PozycjaOkna);
    }
    // One pick lists what it found and ends the command.
    okno_.SpeedButtonZakoncz.Click();
  });
  WezlyPodpor(e_, false);
  okno_.Przerysuj();
}

void OknoPodpor::PokazListeTypowPodpor() {
  okno_.ListaWyboru->Ukryj();
  okno_.KoniecTrybuEdycji(false, false);
  std::vector<TTypPodpory> typy;
  if (OdczytUdany(e_, e_.Pliki().TYP, e_.Pliki().TYP.CzytajWszystkie(typy))) {
    const TListaKolumn l = ListaTypowPodpor(typy);
    PokazListeKolumn(e_, okno_.PozycjaOkna, "TFormListy", "Lista typów podpór", l.Naglowki, l.Wiersze);
  }
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
