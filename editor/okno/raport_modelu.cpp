#include "editor/okno/raport_modelu.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/rekordy_plikow.h"
#include "common/typ_modelu.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

// Characters, not bytes: the lines hold Polish letters.
std::size_t ZnakiRaportModelu(const std::string& t) {
  return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string PoczatekTekstu(const std::string& t, std::size_t znaki) {
  std::size_t n = 0, i = 0;
  for (; i < t.size(); ++i)
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && n++ == znaki) break;
  return t.substr(0, i);
}

}  // namespace

std::vector<std::string> WierszeRaportu(const Edytor& e) {
  const TNaglowekZadania& h = e.zadanie.Naglowek;
  const PlikiZadania& p = e.zadanie.Pliki;
  std::vector<std::string> w;
  static const char* const rodzaje[] = {"Kratownica_płaska", "Kratownica_przestrzenna", "Belka_prosta", "Rama_płaska",
                                        "Ruszt", "Rama_przestrzenna", "Osiowa-Symetria", "Tarcza", "Płyta", "Obiekt3D"};
  if (h.TypModelu >= 1 && h.TypModelu <= 10) w.push_back(std::string("Rodzaj: ") + rodzaje[h.TypModelu - 1]);
  if (h.TypModelu == TypModeluZadania::Plyta && h.RodzajPlyty <= 2) {
    static const char* const plyty[] = {"Zwykła", "Ortotropowa", "Filigran"};
    w.push_back(std::string("Typ_płyty: ") + plyty[h.RodzajPlyty]);
  }
  std::int64_t prety = 0, usunietePrety = 0, przegubyBelek = 0, plaskie = 0, usunietePlaskie = 0;
  for (const TPret& b : e.ElementyPretowe) {
    (b.Wezel1 > 0 ? prety : usunietePrety) += 1;
    if ((b.Koniec1 >= 1 && b.Koniec1 <= 99) || (b.Koniec2 >= 1 && b.Koniec2 <= 99)) ++przegubyBelek;
  }
  for (const TElementPlaski& el : e.ElementyPlaskie) (el.Wezly[0] > 0 ? plaskie : usunietePlaskie) += 1;
  if (h.TypModelu == TypModeluZadania::Powloka && !e.ElementyPretowe.empty() && !e.ElementyPlaskie.empty())
    w.push_back("Typ: Obiekt_powłokowo-prętowy");
  w.push_back("Liczby:");
  auto liczba = [&w](const char* etykieta, std::int64_t n) {
    if (n > 0) w.push_back(etykieta + std::to_string(n));
  };
  auto plik = [&w](const char* etykieta, const PlikZadania& f) {
    if (f.Istnieje()) w.push_back(etykieta + std::to_string(f.LiczbaRekordow()));
  };
  liczba("  węzłów           : ", h.LiczbaWezlow);
  liczba("  węz.kier.prętów  : ", static_cast<std::int64_t>(e.WektoryKIE.size()));
  plik("  układów węzłowych: ", p.KIW);
  liczba("  prętów           : ", prety);
  liczba("  usun.prętów : ", usunietePrety);
  liczba("  płaskich         : ", plaskie);
  liczba("  usun.płaskich    : ", usunietePlaskie);
  liczba("  elemenetów_w_PSO : ", h.LiczbaElementowPSO);
  liczba("  materiałów       : ", p.MAT.LiczbaRekordow());
  liczba("  przekrojów       : ", p.PRZ.LiczbaRekordow());
  liczba("  grubości         : ", p.GRU.LiczbaRekordow());
  plik("  typów_przegubów  : ", p.TYG);
  liczba("  przeg.w_belkach  : ", przegubyBelek);
  plik("  przeg.w_płaskich : ", p.PGP);
  plik("  typów_podpór     : ", p.TYP);
  liczba("  węzłow_podpartych: ", h.LiczbaPodpor);
  if (p.ZMP.Istnieje()) w.push_back("Zmienna_liczba_podpór");
  if (p.TGR.Istnieje()) {
    std::vector<TPodloze> podloza;
    static_cast<void>(p.TGR.CzytajWszystkie(podloza));  // a damaged file gives its whole records
    int najwiekszy = 0;
    for (const TPodloze& r : podloza) najwiekszy = std::max<int>(najwiekszy, r.Numer);
    w.push_back("  typów_podłoży    : " + std::to_string(najwiekszy));
  }
  plik("  węzłów_z_więzami : ", p.WIE);
  plik("  węz._z_przegubami: ", p.PGP);
  liczba("  obciążeń         : ", h.LiczbaSchematow);
  plik("  sił_liniowych    : ", p.TYL);
  plik("  obciążeń_ciągłych: ", p.TYC);
  plik("  mas_skupionych   : ", p.MAS);
  return w;
}

TFormRaport::TFormRaport(const std::string& naglowek, const std::vector<std::string>& wiersze,
                         std::function<void()> naKlik)
    : Form("TFormListy") {
  SetCaption("Raport");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  // One column as wide as the longest line and two more, in the list's
  // fixed pitch; the heading on its left.
  std::size_t szer = ZnakiRaportModelu(naglowek);
  for (const std::string& l : wiersze) szer = std::max(szer, ZnakiRaportModelu(l) + 2);
  const int piksele = static_cast<int>(szer) * 9 + 25;
  const int wysokosc = std::max(180, static_cast<int>(wiersze.size()) * 16 + 10);
  HeaderControlLista.AddSection(naglowek, piksele);
  HeaderControlLista.SetCursor(ui::crHandPoint);
  ListBoxLista.GetFont().Name = "Courier New";
  ListBoxLista.GetFont().Size = 10;
  for (const std::string& l : wiersze) ListBoxLista.Items().Add(l);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetModalResult(ui::mrOk);
  // The heading over the list at their column's width; OK beside the
  // list's foot.
  ui::Describe(*this, ui::Row{ui::Column{ui::Item(&HeaderControlLista).Size(piksele, 20),
                                         ui::Item(&ListBoxLista).Size(piksele, wysokosc)}
                                  .Gap(0),
                              ui::Column{ui::Stretch(), &ButtonOK}});
  HeaderControlLista.OnSectionClick = [naKlik = std::move(naKlik)](ui::Component*, ui::HeaderSection&) {
    if (naKlik) naKlik();
  };
}

void PokazRaportModelu(TFormDane& okno, Edytor& e) {
  const std::string naglowek = PoczatekTekstu(e.Naglowek().Temat.Tekst(), 20);
  TFormRaport* lista = nullptr;
  TFormRaport d(naglowek, WierszeRaportu(e), [&okno, &lista] {
    // The topic edited from the heading: the task keeps it at once.
    okno.KoniecTrybuEdycji(false, false);
    TFormOpis o;
    o.SetCaption("Słowny opis zadania");
    o.KlawiszeOK = [&okno](ui::KeyChar& k) { okno.ButtonZamknijKeyPress(k); };
    o.EditOpis.SetText(okno.e_.Naglowek().Temat.Tekst());
    if (okno.PokazDialog(o) == ui::mrOk && lista) {
      const std::string t = okno.UstawTemat(o.EditOpis.Text());
      lista->HeaderControlLista.Sections.at(0).Text = t;
    }
    okno.KoniecTrybuEdycji(true, true);
  });
  lista = &d;
  okno.NaMiejsceDialogu(d);
  // The main window holds its commands while the summary is shown.
  if (e.OknoListy) e.OknoListy(true);
  d.ShowModal();
  if (e.OknoListy) e.OknoListy(false);
  okno.PozycjaOkna = {d.Left(), d.Top()};
}

namespace {

const ui::FormRegistration kRejestracjaRaportu{"Tobrin6", "TFormListy/raport modelu", [] {
  return ui::MakeSample<int>([](int&) {
    return std::make_unique<TFormRaport>("Rama portalowa",
                                         std::vector<std::string>{"Model: Rama płaska", "  węzłów           : 4",
                                                                  "  prętów           : 3", "  obciążeń         : 2"},
                                         nullptr);
  });
}};

}  // namespace

}  // namespace qd6::edytor
