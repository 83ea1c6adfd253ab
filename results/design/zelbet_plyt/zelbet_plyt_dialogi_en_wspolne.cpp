#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_wspolne.h"

#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/warianty.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

bool Staly(std::int32_t atrybut) { return atrybut == 1 || atrybut == 10; }

// fyk of the grades "35G2Y" … "B500B" and how many bars of the series each
// row offers ("Inna stal" and the composite rows the whole series).
const char* const kFykZelbetPlytDialogiEnWspolne[9] = {"410", "410", "400", "400", "490", "500", "500", "500", "500"};
constexpr int kLiczbaSrednicZelbetPlytDialogiEnWspolne[11] = {6, 8, 9, 9, 8, 9, 9, 9, 9, 9, 9};
constexpr int kSredniceZelbetPlytDialogiEnWspolne[9] = {6, 8, 10, 12, 14, 16, 20, 25, 32};

struct TZasadaMinimum {
  double Krok, Dolna, Zalecana;
};
const TZasadaMinimum kMinima[4] = {{0.1, 0.1, 0.2}, {10, 28, 300}, {1, 20, 150}, {0.1, 0, -1}};

}  // namespace

void PokazPodstaweObciazen(const TZbrojenieObszaru& z, bool obwiednia, ui::RadioButton& obw, ui::RadioButton& war,
                           ui::ComboBox& listaObw, ui::ComboBox& listaWar, std::initializer_list<ui::Control*> doObwiedni,
                           std::initializer_list<ui::Control*> doWariantu) {
  WyroznijWybor(obwiednia ? obw : war, obwiednia ? war : obw);
  for (ui::Control* c : doObwiedni) c->SetVisible(obwiednia);
  for (ui::Control* c : doWariantu) c->SetVisible(!obwiednia);
  ui::ComboBox& lista = obwiednia ? listaObw : listaWar;
  const int i = (obwiednia ? z.RodzajObwiedni : z.Wariant) - 1;
  lista.SetItemIndex(i >= 0 && i < lista.Items().Count() ? i : 0);
}

void PodlaczPoleMnoznika(Wyniki& w, ui::Edit& mn, ui::UpDown& strzalki, ui::Label& enter, ui::WinControl& ok) {
  // The controls and the state outlive the handlers: all belong to one dialog.
  Wyniki* pw = &w;
  ui::Edit* pm = &mn;
  ui::Label* pe = &enter;
  ui::WinControl* po = &ok;
  mn.OnKeyPress = [pw, pm, pe, po](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      pe->SetVisible(false);
      MnoznikWariantuPoEnter(*pw, *pm);
      po->SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    pe->SetVisible(true);
  };
  strzalki.OnClick = [pw, pm](ui::Component*, ui::UDBtnType b) { MnoznikWariantuPoStrzalce(*pw, *pm, b == ui::btNext); };
}

void ZapiszMnoznikWariantu(Wyniki& w, std::size_t v) {
  if (v >= 1) {
    const double mn = BajtNaglowka(w.NaglowekZadania, kBajtMnoznikaWariantu) / 100.0;
    if (w.MnoznikiDodatnie.size() < v) w.MnoznikiDodatnie.resize(v, 1.0);
    if (w.MnoznikiUjemne.size() < v) w.MnoznikiUjemne.resize(v, 1.0);
    w.MnoznikiDodatnie[v - 1] = w.MnoznikiUjemne[v - 1] = mn;
  }
  (void)ZapiszNaglowekZadania(w);  // not reported: the file keeps its last header
}

void MnoznikWariantuPoEnter(Wyniki& w, ui::Edit& mn) {
  double v = TekstNaLiczbe(w.Liczby, mn.Text());
  if (v > 2.55) {
    Komunikat(w, "INFORMACJA", "Przyjęto mnożnik obciążenia: 2,55");
    v = 2.55;
    mn.SetText(G4(w, v));
  }
  BajtNaglowka(w.NaglowekZadania, kBajtMnoznikaWariantu) =
      static_cast<std::uint8_t>(std::clamp(std::nearbyint(100 * v), 0.0, 255.0));
}

void MnoznikWariantuPoStrzalce(Wyniki& w, ui::Edit& mn, bool wGore) {
  std::uint8_t& m = BajtNaglowka(w.NaglowekZadania, kBajtMnoznikaWariantu);
  m = static_cast<std::uint8_t>(std::clamp(m + (wGore ? 1 : -1), 10, 255));
  mn.SetText(G4(w, m / 100.0));
}

void MnoznikWybranegoWariantu(Wyniki& w, std::int32_t wariant, bool jedynka, ui::Edit& mn, ui::UpDown& strzalki,
                              ui::Color tlo) {
  std::uint8_t& m = BajtNaglowka(w.NaglowekZadania, kBajtMnoznikaWariantu);
  if (jedynka) {
    mn.SetText("1,0");
    mn.SetReadOnly(true);
    mn.SetColor(ui::clYellow);
    strzalki.SetVisible(false);
    m = 100;
    return;
  }
  const bool staly = wariant >= 1 && wariant <= static_cast<std::int32_t>(w.AtrybutyWariantow.size()) &&
                     Staly(w.AtrybutyWariantow[static_cast<std::size_t>(wariant - 1)]);
  m = static_cast<std::uint8_t>(MnoznikPrzypadku(m, staly));
  mn.SetText(G4(w, m / 100.0));
  mn.SetReadOnly(false);
  mn.SetColor(tlo);
  strzalki.SetVisible(true);
}

void WspolczynnikiBetonuZPol(const UstawieniaLiczb& u, ui::ComboBox& acc, ui::ComboBox& act, ui::ComboBox& kt,
                             TZbrojenieObszaru& z) {
  double a = TekstNaLiczbe(u, acc.Text());
  if (a > 1) a = 1;
  if (a > 0 && a < 0.8) {
    a = 0.8;
    acc.SetText("0,8");
  }
  double k = TekstNaLiczbe(u, kt.Text());
  if (k > 1) k = 1;
  if (k > 0 && k < 0.85) {
    k = 0.85;
    kt.SetText("0,85");
  }
  z.AlfaCC = static_cast<float>(a);
  z.AlfaCT = static_cast<float>(TekstNaLiczbe(u, act.Text()));
  z.Kt = k;
}

int WiekBetonuZPola(const UstawieniaLiczb& u, ui::Edit& czas) {
  int t = static_cast<int>(std::nearbyint(TekstNaLiczbe(u, czas.Text())));
  if (t < 3) {
    t = 3;
    czas.SetText("3 dni");
  }
  return t;
}

void PodlaczPolaBetonuEN(Wyniki& w, const PolaBetonuEN& p, const std::function<void()>& beton,
                         const std::function<void()>& czas, const std::function<void()>& wspolczynniki,
                         const std::function<void()>& przelicz) {
  Wyniki* pw = &w;
  const PolaBetonuEN q = p;
  p.Bet.OnChange = [beton](ui::Component*) { beton(); };
  p.Czas.OnChange = [czas](ui::Component*) { czas(); };
  p.PomocCementu.OnClick = [pw, q](ui::Component*) {
    PokazCementy(*pw, q.Cem.ItemIndex());
    q.OK.SetFocus();
  };
  auto dni = [](int t) { return std::to_string(t) + " dni"; };
  p.Czas.OnKeyPress = [pw, q, dni](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      q.Enter.SetVisible(false);
      q.Czas.SetText(dni(pw->ZelbetPlyt.AktualneDaneZelb.WiekBetonu));
      q.OK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(true, false, k);
    q.Enter.SetVisible(true);
  };
  p.StrzalkiCzasu.OnClick = [pw, q, dni](ui::Component*, ui::UDBtnType b) {
    q.Enter.SetVisible(false);
    q.Czas.SetText(dni(WiekPoStrzalce(pw->ZelbetPlyt.AktualneDaneZelb.WiekBetonu, b == ui::btNext)));
    q.OK.SetFocus();
  };
  for (ui::ComboBox* c : {&p.Acc, &p.Act, &p.Kt, &p.Ni}) {
    c->OnChange = [wspolczynniki](ui::Component*) { wspolczynniki(); };
    c->OnKeyPress = [q, wspolczynniki](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        wspolczynniki();
        q.OK.SetFocus();
      }
    };
  }
  p.Cem.OnChange = [pw, q, przelicz](ui::Component*) {
    pw->ZelbetPlyt.AktualneDaneZelb.KlasaCementu = static_cast<std::uint8_t>(std::max(q.Cem.ItemIndex(), 0));
    przelicz();
    q.OK.SetFocus();
  };
  p.RP.OnClick = [pw, q, przelicz](ui::Component*) {
    pw->ZelbetPlyt.AktualneDaneZelb.BezZalacznikaPL = q.RP.Checked() ? 0 : 1;
    przelicz();
    q.OK.SetFocus();
  };
}

bool ZapiszObwiedniaEN(Wyniki& w, std::uint8_t rodzaj) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  UstawieniaWynikow& m = w.Menu;
  s.KodWyboruObwiedni = 1;
  m.AutomatEN = m.WyborKombEN = m.SumujObw = m.WyborObw = false;
  switch (rodzaj) {
    case 1:
      m.AutomatEN = true;
      CzytajMnoznikiEN(w);
      return true;
    case 2:
      if (!w.Plik("DEN", 1).Istnieje()) {
        Komunikat(w, "UWAGA", "Nie ma zdefiniowanych kombinacji wg EN");
        return false;
      }
      m.WyborKombEN = true;
      s.KodWyboruObwiedni = 5;
      return true;
    case 3:
      if (!SaMnoznikiObciazenia(w)) Komunikat(w, "UWAGA", "Nie ma mnożników obciążenia");
      if (!SaWariantyZmienne(w)) Komunikat(w, "UWAGA", "Nie ma obciążeń zmiennych");
      m.SumujObw = m.ObliczenObw = true;
      return true;
    default:
      if (LiczbaWariantowStalych(w) < 2) Komunikat(w, "UWAGA", "Za mało obciążeń stałych");
      m.WyborObw = m.ObliczenObw = true;
      return true;
  }
}

bool PobierzPodstaweObciazenEN(Wyniki& w, bool obwiednia, int obwiedniaIndeks, int wariantIndeks) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TZbrojenieObszaru& z = s.AktualneDaneZelb;
  s.KodWyboruObwiedni = 1;
  if (obwiednia) {
    z.Wariant = 0;
    z.RodzajObwiedni = static_cast<std::uint8_t>(std::max(0, obwiedniaIndeks) + 1);
    return ZapiszObwiedniaEN(w, z.RodzajObwiedni);
  }
  z.Wariant = static_cast<std::uint8_t>(std::clamp(wariantIndeks + 1, 1, 255));
  ZapiszMnoznikWariantu(w, z.Wariant);
  return true;
}

void KlasaBetonuZListy(Wyniki& w, ui::ComboBox& klasy, const std::function<bool()>& zadajInny) {
  TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  const int i = klasy.ItemIndex();
  if (i < 0) return;
  const std::string klasa = klasy.Items()[i];
  if (klasa != "Inny") {
    z.Fck = TekstNaLiczbe(w.Liczby, klasa.substr(1, 2));
  } else {
    while (zadajInny() && z.Fck == 0) Komunikat(w, "INFORMACJA", "Wytrzymałość fck", "nie może być zerowa");
  }
  z.Beton = static_cast<std::uint8_t>(klasy.ItemIndex() + 1);
}

void PodlaczPomoce(Wyniki& w, ui::WinControl& ok, std::initializer_list<std::pair<ui::SpeedButton*, const char*>> pomoce) {
  Wyniki* pw = &w;
  ui::WinControl* po = &ok;
  for (const auto& [b, haslo] : pomoce) {
    const std::string h = haslo;
    b->OnClick = [pw, po, h](ui::Component*) {
      PokazOpisHasla(pw->Sufler, 2, h);
      po->SetFocus();
    };
  }
}

void PokazCementy(const Wyniki& w, int klasa) {
  const char* const cementy[3] = {"CEM 42,5R; CEM 52,5N; CEM 52,5R", "CEM 32,5R; CEM 42,5N", "CEM 32,5N"};
  Komunikat(w, "INFORMACJA", "Cementy", cementy[std::clamp(klasa, 0, 2)]);
}

const char* FykGatunkuEN(int wiersz) { return wiersz >= 0 && wiersz < 9 ? kFykZelbetPlytDialogiEnWspolne[wiersz] : nullptr; }

const char* FykGatunkuTarczyEN(int wiersz) { return wiersz == 9 ? "500" : FykGatunkuEN(wiersz); }

void WypelnijSredniceGatunkuEN(ui::ComboBox& lista, int wiersz) {
  lista.Items().Clear();
  for (int n = 0; n < kLiczbaSrednicZelbetPlytDialogiEnWspolne[std::clamp(wiersz, 0, 10)]; ++n)
    lista.Items().Add(std::to_string(kSredniceZelbetPlytDialogiEnWspolne[n]) + " mm");
}

namespace {

constexpr MinimumTarczy kRodzajeMinimowTarczy[4] = {MinimumTarczy::Procent, MinimumTarczy::Pole,
                                                    MinimumTarczy::Rozstaw, MinimumTarczy::Beton};
const char* const kJednostkiKrokuMinimow[4] = {"%", "mm2/m", " mm", "%"};

void PokazMinimumTarczy(const UstawieniaLiczb& u, const TPolaMinimowTarczy& p, const TNapisyMinimowTarczy& n, int i,
                        double v, const char* jednostka) {
  p.Pola[static_cast<std::size_t>(i)]->SetText(FormatujWartosc(u, 0, 4, 4, v) + jednostka);
  const MinimumTarczy r = kRodzajeMinimowTarczy[i / 2];
  if (r == MinimumTarczy::Beton) return;
  if (n.PNZnika || MinimumTarczyInneNizEN(r, v)) p.PN.SetVisible(MinimumTarczyInneNizEN(r, v));
  p.Projekt.SetVisible(MinimumTarczySlabszeNizEN(r, v));
}

}  // namespace

void UstawMinimaTarczy(const TPolaMinimowTarczy& p, const TNapisyMinimowTarczy& n) {
  p.Grupa.SetCaption(n.Grupa);
  for (std::size_t i = 0; i < p.Pola.size(); ++i) p.Pola[i]->SetText(n.Pola[i]);
  p.RozX.SetCaption("300 mm");
  p.RozY.SetCaption("300 mm");
  p.Beton.SetCaption(n.Beton);
  for (ui::Control* c : std::initializer_list<ui::Control*>{p.Pola[6], p.Pola[7], p.Strzalki[6], p.Strzalki[7],
                                                           &p.LabelBetX, &p.LabelBetY})
    c->SetVisible(false);
  p.PN.SetCaption("Minima wg PN-EN");
  p.Projekt.SetCaption(n.Projekt);
  p.PN.SetVisible(false);
  p.Projekt.SetVisible(false);
  p.Pomoc.SetCaption("?");
}

void PokazRozstawNaStrone(const UstawieniaLiczb& u, const ui::Edit& rozstaw, ui::Label& naStrone) {
  naStrone.SetCaption(FormatujLiczbe(u, 0, 2 * TekstNaLiczbe(u, rozstaw.Text())) + " mm");
}

void PodlaczMinimaTarczy(const UstawieniaLiczb& u, const TPolaMinimowTarczy& p, const TNapisyMinimowTarczy& n) {
  for (int i = 0; i < 8; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    p.Pola[k]->OnKeyPress = [&u, p, n, i, k](ui::Component*, ui::KeyChar& c) {
      if (!KlawiszPolaLiczby(c, p.Enter)) return;
      p.Enter.SetVisible(false);
      const double v = MinimumTarczyPoEnter(kRodzajeMinimowTarczy[i / 2], TekstNaLiczbe(u, p.Pola[k]->Text()));
      PokazMinimumTarczy(u, p, n, i, v, n.JednostkiEnter[static_cast<std::size_t>(i / 2)]);
      p.OK.SetFocus();
    };
    p.Strzalki[k]->OnClick = [&u, p, n, i, k](ui::Component*, ui::UDBtnType b) {
      p.Enter.SetVisible(false);
      const double v =
          MinimumTarczyPoStrzalce(kRodzajeMinimowTarczy[i / 2], TekstNaLiczbe(u, p.Pola[k]->Text()), b == ui::btNext);
      PokazMinimumTarczy(u, p, n, i, v, kJednostkiKrokuMinimow[i / 2]);
      if (n.StrzalkaDoOK) p.OK.SetFocus();
    };
  }
  p.Pola[4]->OnChange = [&u, p](ui::Component*) { PokazRozstawNaStrone(u, *p.Pola[4], p.RozX); };
  p.Pola[5]->OnChange = [&u, p](ui::Component*) { PokazRozstawNaStrone(u, *p.Pola[5], p.RozY); };
}

double MinimumTarczyPoEnter(MinimumTarczy r, double v) { return r == MinimumTarczy::Beton && v < 1e-6 ? 0 : v; }

double MinimumTarczyPoStrzalce(MinimumTarczy r, double v, bool wGore) {
  const TZasadaMinimum& m = kMinima[static_cast<int>(r)];
  return MinimumTarczyPoEnter(r, std::max(v + (wGore ? m.Krok : -m.Krok), m.Dolna));
}

bool MinimumTarczyInneNizEN(MinimumTarczy r, double v) {
  return r != MinimumTarczy::Beton && std::abs(v - kMinima[static_cast<int>(r)].Zalecana) > 1e-6;
}

bool MinimumTarczySlabszeNizEN(MinimumTarczy r, double v) {
  switch (r) {
    case MinimumTarczy::Procent:
      return v < 0.19999;
    case MinimumTarczy::Pole:
      return v < 299.999;
    case MinimumTarczy::Rozstaw:
      return v > 150.0001;
    default:
      return false;
  }
}

double OtulinaPoStrzalceEN(const UstawieniaLiczb& u, const std::array<ui::Edit*, 4>& otuliny,
                           const std::array<ui::ComboBox*, 4>& srednice, bool (&pierwszy)[2], int k, bool wGore) {
  bool& pierwsza = pierwszy[k < 2 ? 0 : 1];
  double krok = 1;
  if (pierwsza) {
    krok = TekstNaLiczbe(u, srednice[k ^ 1]->Text());
    pierwsza = false;
  }
  return TekstNaLiczbe(u, otuliny[k]->Text()) + (wGore ? krok : -krok);
}

void ZakonczWarstwyEN(Wyniki& w, TZbrojenieObszaru& z, bool ekspert) {
  if (!ekspert) {
    bool podniesione = false;
    for (int k = 0; k < 4; ++k)
      if (z.Otulina[k] < z.OtulinaMin[k]) {
        z.Otulina[k] = z.OtulinaMin[k];
        podniesione = true;
      }
    if (podniesione) Komunikat(w, "INFORMACJA", "Zwiększono niektóre otulenia");
  }
  const double c[4] = {z.Otulina[0], z.Otulina[1], z.Otulina[2], z.Otulina[3]};
  const double fi[4] = {z.Srednica[0], z.Srednica[1], z.Srednica[2], z.Srednica[3]};
  OstrzezOWarstwachWJednymMiejscu(w, c, fi);
  z.Ekspert = ekspert ? 1 : 0;
  if (z.FctEff == 0) z.FctEff = static_cast<float>(z.Fctm);
}

void UkryjMapeNaprezen(TStanZelbetuPlyt& s) {
  if (!s.MapaNaprezenWidoczna) return;
  s.MapaNaprezenWidoczna = false;
  s.NaprezeniaWOsiPlyty.clear();
  if (s.Okno.Odswiez) s.Okno.Odswiez();
}

void WypelnijListeEN(ui::ComboBox& c, std::initializer_list<const char*> pozycje, ui::ComboBoxStyle styl) {
  c.Style = styl;
  for (const char* p : pozycje) c.Items().Add(p);
}

void UstawNaglowekEN(const TPolaNaglowkaEN& p) {
  p.Opis.SetCaption("Opis");
  p.Nr.SetCaption("Nr");
  p.EditNr.SetReadOnly(true);
}

ui::Row OpisNaglowkaEN(const TPolaNaglowkaEN& p) {
  return ui::Row{&p.Opis, ui::Chars(p.EditOpis, 50), &p.Nr, ui::Chars(p.EditNr, 4)};
}

void UstawObciazeniaEN(const TPolaObciazenEN& p) {
  p.Grupa.SetCaption(" Dla obciążeń z ");
  p.Obw.SetCaption("Obwiedni");
  p.War.SetCaption("Wariantu");
  p.ListaObw.Style = ui::csDropDownList;
  p.NrWar.Style = ui::csDropDownList;
  p.Mn.SetHint("Mnożnik obciążenia");
  p.Lista.SetCaption("Lista");
  p.ListaWar.SetCaption("Lista");
  for (ui::SpeedButton* b : {p.PomocObw, p.PomocWar})
    if (b) b->SetCaption("?");
}

ui::Group OpisObciazenEN(const TPolaObciazenEN& p) {
  // A list button with its "?" beside it, where the dialog has one.
  auto z = [](ui::SpeedButton& lista, ui::SpeedButton* pomoc) {
    return pomoc ? ui::Item(ui::Row{&lista, pomoc}) : ui::Item(&lista);
  };
  return ui::Group(p.Grupa, ui::Grid(4, {&p.Obw, ui::Chars(p.ListaObw, 20), z(p.Lista, p.PomocObw), ui::Empty(), &p.War,
                                         ui::Chars(p.NrWar, 20), ui::Spin(p.Mn, p.StrzalkiMn, 4),
                                         z(p.ListaWar, p.PomocWar)}));
}

void UstawSytuacjeEN(const TPolaSytuacjiEN& p, const char* podpis, const char* rp) {
  p.Grupa.SetCaption(podpis);
  p.Trwala.SetCaption("Trwała i przejściowa");
  p.Wyjatkowa.SetCaption("Wyjątkowa");
  p.Pozar.SetCaption("Pożarowa");
  p.Trwala.SetChecked(true);
  p.RP.SetCaption(rp);
  p.RP.SetChecked(true);
  p.Pomoc.SetCaption("?");
}

ui::Group OpisSytuacjiEN(const TPolaSytuacjiEN& p) {
  return ui::Group(p.Grupa, ui::Row{ui::Column{&p.Trwala, &p.Wyjatkowa, &p.Pozar},
                                    ui::Column{ui::Row{&p.RP, &p.Pomoc}, ui::Stretch()}});
}

ui::Row OpisWytrzymalosciBetonuEN(ui::Label& ecm, ui::Label& fck, ui::Label& fcd, ui::Label& fctm, ui::Label& fctk) {
  return ui::Row{ui::Item(&ecm).Texts({"Ecm:44000 MPa"}), ui::Item(&fck).Texts({"fck: 100,00"}),
                 ui::Item(&fcd).Texts({"fcd: 100,00"}), ui::Item(&fctm).Texts({"fctm: 10,00"}),
                 ui::Item(&fctk).Texts({"fctk: 10,00"})};
}

ui::Group OpisWarstwyEN(ui::GroupBox& grupa, ui::ComboBox& stal, ui::Label& fyd, const ui::Item& srednica,
                        const ui::Item& etykietaOtuliny, ui::Edit& otulina, ui::UpDown& strzalki) {
  return ui::Group(grupa, {ui::Chars(stal, 8), ui::Item(&fyd).Texts({"fyd= 1000 MPa"}), srednica,
                           ui::Row{etykietaOtuliny, ui::Spin(otulina, strzalki, 5)}});
}

}  // namespace qd6::wyniki
