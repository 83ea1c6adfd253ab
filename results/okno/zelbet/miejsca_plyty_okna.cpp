// "Dane do zbrojenia" of a design place of a plate: the beam or the column
// data dialog on the place's stored record, with the results window's
// services of the "SGN" group.
#include <vector>

#include "results/dialogi/lista_atrybutow.h"
#include "results/belki_w_plycie.h"
#include "results/okno/zelbet/dane_belki_plyty.h"
#include "results/okno/zelbet/dane_slupa_plyty.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/zelbet/miejsca_zelbetu_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/czytanie_zadania.h"
#include "results/warianty.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

bool MiejscaZelbetuOkna::DaneMiejscaPlyty() {
  Wyniki& w = w_;
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  std::vector<TZbrojenieBelki> zbb;
  if (!CzytajPlik(w, w.Plik("ZBB", sizeof(TZbrojenieBelki)), zbb)) return false;
  if (st.Miejsce <= 0 || static_cast<std::size_t>(st.Miejsce) > zbb.size()) return false;
  st.Rekord = zbb[static_cast<std::size_t>(st.Miejsce - 1)];
  auto uslugi = [this, &w, &st](TFormDaneMiejscaPlyty& d) {
    d.ZmienWariant = [this] { Okno.OdswiezWariant(); };
    d.ListaAtrybutow = [this, &w] {
      if (w.MnoznikiWariantowEN.empty()) CzytajMnoznikiEN(w);
      w.Menu.AutomatEN = true;
      Okno.Warianty->AutomatEN.SetChecked(true);
      (void)ListaAtrybutowPNEN(w, true);  // the list's modal result is not needed
      Okno.PanelSklad.SetVisible(false);
    };
    d.ListaSkladowych = [this, &w](std::int32_t v) {
      if (!Okno.ListaSkladowychWariantu) return;
      const std::int32_t poprzedni = w.BiezacyWariant;
      w.BiezacyWariant = v;
      Okno.ListaSkladowychWariantu();
      w.BiezacyWariant = poprzedni;
      Okno.PanelSklad.SetVisible(false);
    };
    // A place whose concrete lost its fck is deleted with its segments.
    d.UsunMiejsce = [&w, &st] {
      std::string zadanie = w.Sciezka("ZBB");
      zadanie.resize(zadanie.size() - 4);
      if (ZapisUdany(w, w.Plik("ZBB", sizeof(TZbrojenieBelki)), UsunMiejsce(PlikiMiejsc(zadanie), st.Miejsce, false)))
        st.Miejsce = 0;
    };
    d.SetLeft(w.Sufler.PolozenieDialogu.X);
    d.SetTop(w.Sufler.PolozenieDialogu.Y);
  };
  int wynik = ui::mrCancel;
  if (MiejsceSlupa(st.Rekord)) {
    TFormDaneZelbS_EN d(w, st.Rekord, st.Miejsce, false);
    uslugi(d);
    PodlaczSlup(d);
    wynik = d.ShowModal();
    w.Sufler.PolozenieDialogu = {d.Left(), d.Top()};
  } else {
    TFormDaneZelbB_EN d(w, st.Rekord, st.Miejsce);
    uslugi(d);
    // OK designs the beam again along its segments.
    std::vector<TOdcinekBelki> odcinki = st.Odcinki;
    if (odcinki.empty()) {
      std::vector<TOdcinekBelki> zbd;
      if (!CzytajPlik(w, w.Plik("ZBD", sizeof(TOdcinekBelki)), zbd)) return false;
      for (const TOdcinekBelki& l : zbd)
        if (l.Miejsce == st.Miejsce) odcinki.push_back(l);
    }
    if (!odcinki.empty()) d.Projektuj = [&w, &st, &odcinki] { return ObliczMiejsceBelki(w, st.Rekord, odcinki); };
    wynik = d.ShowModal();
    w.Sufler.PolozenieDialogu = {d.Left(), d.Top()};
  }
  return wynik == ui::mrOk;
}

}  // namespace qd6::wyniki
