#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_listy.h"

#include <cstdlib>

#include "common/rodzaj_obliczen.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/warianty.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

std::int32_t WariantLiniowyZPozycji(const std::string& pozycja) {
  const std::size_t a = pozycja.find('.');
  if (a == std::string::npos) return 0;
  const std::size_t b = pozycja.find('.', a + 1);
  return std::atoi(pozycja.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1).c_str());
}

namespace {

void UkryjPanelSkladu(Wyniki& w) {
  if (w.ZelbetPlyt.MapaRys.Okno.UkryjSklad) w.ZelbetPlyt.MapaRys.Okno.UkryjSklad();
}

}  // namespace

void ListaObwiedniEN(Wyniki& w, int metoda) {
  TOknoZelbetu& o = w.ZelbetPlyt.Okno;
  if (metoda == 0) {
    w.BiezacyWariant = 0;
    if (w.MnoznikiWariantowEN.empty()) CzytajMnoznikiEN(w);
    if (o.ListaAtrybutowPNEN) o.ListaAtrybutowPNEN();
  } else if (metoda == 1) {
    if (o.ListaKombinacjiEN) o.ListaKombinacjiEN(0);
  } else if (o.ListaAtrybutowPNB) {
    o.ListaAtrybutowPNB();
  }
  UkryjPanelSkladu(w);
}

void ListaWariantuEN(Wyniki& w, const ui::ComboBox& warianty) {
  TOknoZelbetu& o = w.ZelbetPlyt.Okno;
  const int i = warianty.ItemIndex();
  w.BiezacyWariant = i + 1;
  const RodzajObliczenZadania r = RodzajObliczen(w.NaglowekZadania);
  const bool iteracyjne = r != RodzajObliczenZadania::StatykaLiniowa && r != RodzajObliczenZadania::StatykaWielokrotna;
  if (iteracyjne && i >= 0 && w.Plik("DEO", 1).Istnieje()) {
    if (o.ListaWariantuLiniowego) o.ListaWariantuLiniowego(WariantLiniowyZPozycji(warianty.Items()[i]));
  } else if (o.ListaSkladowychWariantu) {
    o.ListaSkladowychWariantu(w.BiezacyWariant);
  }
  UkryjPanelSkladu(w);
}

}  // namespace qd6::wyniki
