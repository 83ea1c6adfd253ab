#include "results/okno/zelbet/dane_miejsca_plyty.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/klasy_betonu.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/liczby_delphi.h"
#include "common/modul_betonu.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar_belki.h"
#include "results/dialogi/odchylka.h"
#include "results/okno/zelbet/dialog_otulin.h"
#include "results/projekt_miejsca.h"
#include "results/sily_plaskie.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

const char* const kKlasyOgniowe[7] = {"", "30", "60", "90", "120", "180", "240"};


// fck of a listed class (EN 1992-1-1 table 3.1); 0 for "Inny".
double FckKlasy(int klasa) { return BetonEN(klasa) ? BetonEN(klasa)->Fck : 0; }

}  // namespace

int WysokoscPola(const ui::Control& c) { return std::max(21, ui::MeasureText(c.EffectiveFont(), "0").cy + 8); }

ui::Column PrzyciskiPrzyGrupie(const ui::GroupBox& g, std::initializer_list<WierszGrupy> wiersze) {
  // The group's column starts below its caption and keeps 6 pixels
  // between its rows.
  const int tekst = ui::MeasureText(g.EffectiveFont(), "0").cy;
  std::vector<ui::Item> elementy{ui::Space(0, tekst + 8)};
  bool pierwszy = true;
  for (const WierszGrupy& w : wiersze) {
    if (!pierwszy) elementy.push_back(ui::Space(0, 6));
    pierwszy = false;
    const int h = w.Etykieta ? tekst : WysokoscPola(g);
    elementy.push_back(w.Przycisk ? ui::Item(w.Przycisk).Height(h) : ui::Space(0, h));
  }
  ui::Column c(elementy);
  c.Gap(0);
  return c;
}

void WypelnijListe(ui::ComboBox& c, std::initializer_list<const char*> t) {
  c.Style = ui::csDropDownList;
  c.Items().Clear();
  for (const char* s : t) c.Items().Add(s);
}

void WypelnijBetonyEN(ui::ComboBox& c) {
  c.Style = ui::csDropDownList;
  for (int k = 1; k <= LiczbaKlasBetonuEN; ++k) c.Items().Add(NazwaBetonuEN(k));
  c.Items().Add("Inny");
}

void WypelnijStaleEN(ui::ComboBox& c) {
  c.Style = ui::csDropDownList;
  for (int i = 1; i <= 10; ++i) c.Items().Add(StaleEN[i]);
}

bool WytrzymalosciInnejStali(Wyniki& w, int x, int y, std::int32_t& fyd, std::int32_t& fyk) {
  TFormFcdFck d(w);
  d.SetLeft(x + 100);
  d.SetTop(y + 100);
  d.SetCaption("Wytrzymałości");
  d.Label1.SetCaption("fyd");
  d.Label2.SetCaption("fyk");
  d.EditFcd.SetText(std::to_string(fyd > 0 ? fyd : 210) + " MPa");
  d.EditFck.SetText(std::to_string(fyk > 0 ? fyk : 210) + " MPa");
  if (d.ShowModal() != ui::mrOk) return false;
  fyd = static_cast<std::int32_t>(Round(TekstNaLiczbe(w.Liczby, d.EditFcd.Text())));
  fyk = static_cast<std::int32_t>(Round(TekstNaLiczbe(w.Liczby, d.EditFck.Text())));
  return true;
}

TZbrojenieBelki MiejscePrzykladowe(TRodzajMiejscaZbrojenia rodzaj, double dlugosc) {
  TZbrojenieBelki r{};
  r.Rodzaj = rodzaj;
  r.Dlugosc = dlugosc;
  r.KlasaBetonu = 4;
  r.Fck = 25;
  r.StalDolna = r.StalGorna = r.StalStrzemion = 7;
  r.SrednicaDolna = r.SrednicaGorna = 16;
  r.SrednicaStrzemion = 8;
  r.OtulinaDolna = r.OtulinaGorna = 30;
  r.DlugosciDolne = r.DlugosciGorne = r.StrefyStrzemion = 1;
  r.DoPodpory = 2;
  r.WariantNosnosci = 1;
  return r;
}

void WytrzymalosciMiejsca(TZbrojenieBelki& r) {
  PrzeliczWytrzymalosci(r);
  r.Ecm = ModulBetonuEN(r.Fck, r.RodzajKruszywa);
}

TFormDaneMiejscaPlyty::TFormDaneMiejscaPlyty(Wyniki& w, TZbrojenieBelki& r, std::int32_t numer, const char* klasa,
                                             const char* tytul)
    : Form(klasa), w_(w), r_(r), numer_(numer) {
  ZbudujPola(tytul);
  PodlaczBeton();
  PodlaczZbrojenie();
  PodlaczPozar();
}

// ---- layout ----

void TFormDaneMiejscaPlyty::ZbudujPola(const char* tytul) {
  SetCaption(tytul);
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelOpis.SetCaption("Opis:");
  EditOpis.SetMaxLength(20);

  GroupBoxBeton.SetCaption(" Beton ");
  WypelnijBetonyEN(ComboBoxBet);
  WypelnijListe(ComboBoxCem, {"klasa R", "klasa N", "klasa S"});
  LabelAcc.SetCaption("αcc");
  WypelnijListe(ComboBoxAcc, {"1,0", "0,8"});
  LabelAct.SetCaption("αct");
  WypelnijListe(ComboBoxAct, {"1,0", "0,8"});
  for (ui::SpeedButton* b : {&SpeedButtonCem, &SpeedButtonAcc, &SpeedButtonAct, &SpeedButtonFi, &SpeedButtonPomoc})
    b->SetCaption("?");
  LabelWiek.SetCaption("Wiek obciążenia");
  ButtonOtulenia.SetCaption("Otulenia");

  GroupBoxSytuacja.SetCaption(" Sytuacja ");
  RadioButtonTrwala.SetCaption("Trwała");
  RadioButtonWyj.SetCaption("Wyjątkowa");
  RadioButtonPozar.SetCaption("Pożarowa");
  CheckBoxRP.SetCaption("Polska");

  GroupBoxD.SetCaption(" Dolne ");
  GroupBoxG.SetCaption(" Górne ");
  GroupBoxSt.SetCaption(" Strzemiona ");
  for (ui::ComboBox* c : {&ComboBoxStD, &ComboBoxStG, &ComboBoxStS}) WypelnijStaleEN(*c);
  for (ui::ComboBox* c : {&ComboBoxFiD, &ComboBoxFiG, &ComboBoxFiS}) c->Style = ui::csDropDownList;
  for (ui::Label* l : {&LabelDlugD, &LabelDlugG}) l->SetCaption("Długości");
  WypelnijListe(ComboBoxCiete, {"dwucięte", "czterocięte", "sześciocięte"});

  SpeedButtonRowneSt.SetHint("Taka sama stal");
  SpeedButtonRowneFi.SetHint("Takie same średnice");
  SpeedButtonRowneOt.SetHint("Takie same otulenia");
  SpeedButtonRowneDl.SetHint("Taka sama liczba długości");
  for (ui::SpeedButton* b : {&SpeedButtonRowneSt, &SpeedButtonRowneFi, &SpeedButtonRowneOt, &SpeedButtonRowneDl}) {
    b->SetCaption("=");
    b->SetVisible(false);
  }
  CheckBoxPpoz.SetCaption("Warunki pożarowe");

  GroupBoxSGN.SetCaption(" SGN ");
  SpeedButtonLista.SetCaption("Lista");

  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonAnuluj.SetCaption("Anuluj");
}

// The dialog's description: what both dialogs share, with the rows each
// adds under the header, in the three bar groups, under the groups and at
// the bottom. The "=" buttons stand beside the bottom group level with its
// rows, the diameters' "?" beside the stirrups' group.
void TFormDaneMiejscaPlyty::Opisz(const Dodatki& d) {
  auto napisy = [](ui::Label& l, std::initializer_list<std::string> t) { return ui::Item(&l).Texts(t); };
  auto grupa = [](ui::GroupBox& g, std::initializer_list<ui::Item> stale, const std::vector<ui::Item>& pary) {
    std::vector<ui::Item> wiersze(stale);
    if (!pary.empty()) wiersze.push_back(ui::Grid(2, pary));
    return ui::Group(g, ui::Column(wiersze));
  };
  const ui::Item fyd = ui::Item(&LabelStD).Texts({"fyd= 1000 MPa"});
  std::vector<ui::Item> dolne{&LabelOtD, ui::Spin(EditOtD, UpDownD, 6), &LabelDlugD, ui::Spin(EditDlugD, UpDownDlugD, 3)};
  std::vector<ui::Item> gorne{&LabelOtG, ui::Spin(EditOtG, UpDownG, 6), &LabelDlugG, ui::Spin(EditDlugG, UpDownDlugG, 3)};
  // The covers' labels read "Otul" or "c nom".
  dolne[0].Texts({"Otul", "c nom", "Długości"});
  gorne[0].Texts({"Otul", "c nom", "Długości"});
  dolne.insert(dolne.end(), d.Dolne.begin(), d.Dolne.end());
  gorne.insert(gorne.end(), d.Gorne.begin(), d.Gorne.end());
  const ui::Column lewa{
      ui::Group(GroupBoxBeton,
                {ui::Row{ui::Chars(ComboBoxBet, 8), &ComboBoxCem, &SpeedButtonCem},
                 ui::Row{&LabelAcc, &ComboBoxAcc, &SpeedButtonAcc, &LabelAct, &ComboBoxAct, &SpeedButtonAct}.Gap(4),
                 ui::Row{&LabelWiek, ui::Spin(EditWiek, UpDownWiek, 7)},
                 ui::Column{napisy(LabelEcm, {"Ecm: 44000 MPa"}), napisy(LabelNi, {"ni: 0,2"}),
                            napisy(LabelFck, {"fck: 100,00 MPa"}), napisy(LabelFcd, {"fcd: 100,00 MPa"}),
                            napisy(LabelFctm, {"fctm: 10,00 MPa"}), napisy(LabelFctk, {"fctk: 10,00 MPa"})}
                     .Gap(4)}),
      &ButtonOtulenia,
      ui::Group(GroupBoxSytuacja, {&RadioButtonTrwala, &RadioButtonWyj, &RadioButtonPozar}),
      &CheckBoxRP,
      &LabelEnter,
  };
  std::vector<ui::Item> podGrupami{ui::Item(&CheckBoxPpoz).Texts({"Warunki pożarowe", "REI 240"})};
  podGrupami.insert(podGrupami.end(), d.PodGrupami.begin(), d.PodGrupami.end());
  const ui::Column prawa{
      ui::Row{grupa(GroupBoxD, {&ComboBoxStD, fyd, ui::Chars(ComboBoxFiD, 6)}, dolne),
              PrzyciskiPrzyGrupie(GroupBoxD, {{&SpeedButtonRowneSt}, {nullptr, true}, {&SpeedButtonRowneFi},
                                              {&SpeedButtonRowneOt}, {&SpeedButtonRowneDl}}),
              grupa(GroupBoxG, {&ComboBoxStG, ui::Item(&LabelStG).Texts({"fyd= 1000 MPa"}), ui::Chars(ComboBoxFiG, 6)},
                    gorne),
              grupa(GroupBoxSt,
                    {&ComboBoxStS, ui::Item(&LabelStS).Texts({"fyd= 1000 MPa"}), ui::Chars(ComboBoxFiS, 6), &ComboBoxCiete},
                    d.Strzemiona),
              PrzyciskiPrzyGrupie(GroupBoxSt, {{nullptr}, {nullptr, true}, {&SpeedButtonFi}})},
      ui::Row(podGrupami),
      ui::Row{ui::Group(GroupBoxSGN, ui::Grid(2, {&LabelSGN, &SpeedButtonLista,
                                                  ui::Stack{ui::Item(&LabelWar).Texts({"99.Obciążenie użytkowe stropu"}),
                                                            ui::Item(&LabelObw).Texts({"Automat EN"})},
                                                  ui::Empty()})),
              ui::Group(PanelPrzyciski, {&SpeedButtonPomoc, ui::Fill(ButtonOK), ui::Fill(ButtonAnuluj)})},
  };
  std::vector<ui::Item> korzen{ui::Row{&LabelOpis, ui::Chars(EditOpis, 20), ui::Item(&LabelDl).Texts({d.Dlugosc}), ui::Stretch(),
                                       napisy(LabelExp, {"D/G: XC4/XC4", "Klasa: XC4"})}};
  korzen.insert(korzen.end(), d.Naglowek.begin(), d.Naglowek.end());
  korzen.push_back(ui::Row{lewa, prawa});
  korzen.insert(korzen.end(), d.Dol.begin(), d.Dol.end());
  ui::Describe(*this, ui::Column(korzen));
}

// ---- helpers ----

std::string TFormDaneMiejscaPlyty::Mm(double v) const { return FormatujLiczbe(w_.Liczby, 0, v) + " mm"; }

int TFormDaneMiejscaPlyty::Liczba(const ui::Edit& e) const {
  return static_cast<int>(std::trunc(TekstNaLiczbe(w_.Liczby, e.Text())));
}

void TFormDaneMiejscaPlyty::Lustro(const std::function<void(TZbrojenieObszaru&, int, int)>& zmiana) {
  if (aktywacja_) return;
  const bool x = r_.KierunekX != 0;
  zmiana(w_.ZelbetPlyt.AktualneDaneZelb, x ? 0 : 1, x ? 2 : 3);
  w_.ZelbetPlyt.DaneObszaruZmienione = true;
}

void TFormDaneMiejscaPlyty::BetonZestawu(TZbrojenieObszaru& z) const {
  // The plate's set designs with the strengths of its class.
  z.Beton = r_.KlasaBetonu;
  WytrzymalosciEN(z, r_.Fck);
}

bool TFormDaneMiejscaPlyty::ZapiszMiejsce() {
  const PlikZadania zbb = w_.Plik("ZBB", sizeof(TZbrojenieBelki));
  return ZapisUdany(w_, zbb, zbb.Zapisz(std::max(numer_, 1) - 1, r_));
}

void TFormDaneMiejscaPlyty::PoleEnter(ui::Edit& e, bool calkowite, bool ujemne, std::function<void()> potwierdz) {
  e.OnKeyPress = [this, calkowite, ujemne, potwierdz = std::move(potwierdz)](ui::Component*, ui::KeyChar& k) {
    if (k == 13) {
      k = 0;
      potwierdz();
      LabelEnter.SetVisible(false);
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(calkowite, ujemne, k);
    if (k != 0) LabelEnter.SetVisible(true);
  };
}

void TFormDaneMiejscaPlyty::PodlaczLicznik(ui::Edit& e, ui::UpDown& u, int min, int max, int amin, int amax,
                                           const std::string& jednostka, const std::function<void(int)>& zapisz) {
  PoleEnter(e, true, false, [this, &e, min, max, jednostka, zapisz] {
    const int v = std::max(min, std::min(Liczba(e), max));
    e.SetText(std::to_string(v) + jednostka);
    zapisz(v);
  });
  u.OnClick = [this, &e, amin, amax, jednostka, zapisz](ui::Component*, ui::UDBtnType b) {
    const int v = std::max(amin, std::min(Liczba(e) + (b == ui::btNext ? 1 : -1), amax));
    e.SetText(std::to_string(v) + jednostka);
    zapisz(v);
    LabelEnter.SetVisible(false);
  };
}

// ---- concrete ----

void TFormDaneMiejscaPlyty::PodlaczBeton() {
  ComboBoxBet.OnChange = [this](ui::Component*) { ZmianaBetonu(); };
  ComboBoxAcc.OnChange = [this](ui::Component*) {
    r_.AlfaCc = static_cast<std::uint8_t>(std::max(ComboBoxAcc.ItemIndex(), 0));
    Wytrzymalosci();
    Lustro([this](TZbrojenieObszaru& z, int, int) { z.AlfaCC = r_.AlfaCc == 1 ? 0.8f : 1.0f; });
  };
  ComboBoxAct.OnChange = [this](ui::Component*) {
    r_.AlfaCt = static_cast<std::uint8_t>(std::max(ComboBoxAct.ItemIndex(), 0));
    Wytrzymalosci();
    Lustro([this](TZbrojenieObszaru& z, int, int) { z.AlfaCT = r_.AlfaCt == 1 ? 0.8f : 1.0f; });
  };
  ComboBoxCem.OnChange = [this](ui::Component*) {
    r_.KlasaCementu = static_cast<std::uint8_t>(std::max(ComboBoxCem.ItemIndex(), 0));
    Wytrzymalosci();
    Lustro([this](TZbrojenieObszaru& z, int, int) { z.KlasaCementu = r_.KlasaCementu; });
  };
  // The age: typed and confirmed with Enter (3 … 360 days), or a week up
  // or down by the arrows; every change of the text is stored.
  EditWiek.OnChange = [this](ui::Component*) {
    const int t = Liczba(EditWiek);
    if (t < 1 || t > 255) return;
    r_.WiekBetonu = static_cast<std::uint8_t>(t);
    Wytrzymalosci();
    Lustro([t](TZbrojenieObszaru& z, int, int) { z.WiekBetonu = t; });
  };
  PoleEnter(EditWiek, true, false,
            [this] { EditWiek.SetText(std::to_string(std::clamp(Liczba(EditWiek), 3, 360)) + " dni"); });
  UpDownWiek.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    EditWiek.SetText(std::to_string(std::clamp(Liczba(EditWiek) + (b == ui::btNext ? 7 : -7), 3, 360)) + " dni");
  };
  auto sytuacja = [this](std::uint8_t s) {
    r_.Sytuacja = s;
    CheckBoxRP.SetVisible(s == 0);
    Wytrzymalosci();
    Lustro([s](TZbrojenieObszaru& z, int, int) { z.Sytuacja = s == 0 ? 1 : (s == 1 ? 0 : 2); });
  };
  RadioButtonTrwala.OnClick = [sytuacja](ui::Component*) { sytuacja(0); };
  RadioButtonWyj.OnClick = [sytuacja](ui::Component*) { sytuacja(1); };
  RadioButtonPozar.OnClick = [sytuacja](ui::Component*) { sytuacja(2); };
  CheckBoxRP.OnClick = [this](ui::Component*) {
    r_.ZalacznikKrajowy = CheckBoxRP.Checked() ? 1 : 0;
    Wytrzymalosci();
    Lustro([this](TZbrojenieObszaru& z, int, int) { z.BezZalacznikaPL = CheckBoxRP.Checked() ? 0 : 1; });
  };
  ButtonOtulenia.OnClick = [this](ui::Component*) { OtuleniaClick(); };
  auto haslo = [this](const char* h) {
    return [this, h](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, h); };
  };
  SpeedButtonAcc.OnClick = haslo("Żelbet/Acc");
  SpeedButtonAct.OnClick = haslo("Żelbet/Act");
  SpeedButtonCem.OnClick = [this](ui::Component*) {
    static const char* const cementy[3] = {"CEM 42,5R; CEM 52,5N; CEM 52,5R", "CEM 32,5R; CEM 42,5N", "CEM 32,5N"};
    Komunikat(w_, KomunikatInformacja, "Cementy", cementy[std::min<int>(r_.KlasaCementu, 2)]);
  };
  SpeedButtonLista.OnClick = [this](ui::Component*) {
    if (r_.WariantNosnosci == 0) {
      if (ListaAtrybutow) ListaAtrybutow();
    } else if (ListaSkladowych) {
      ListaSkladowych(r_.WariantNosnosci);
    }
  };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == 13) {
      k = 0;
      ButtonOK.SetFocus();
    }
  };
  // Keys typed on OK are the results window's shortcuts.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
}

void TFormDaneMiejscaPlyty::ZmianaBetonu() {
  const int k = ComboBoxBet.ItemIndex();
  if (k < 0) return;
  if (k < 14) {
    r_.Fck = FckKlasy(k + 1);
  } else if (!aktywacja_) {
    // "Inny": fck typed until it is not 0; leaving the small dialog
    // without OK puts the list back to the stored class.
    for (;;) {
      if (w_.ZelbetPlyt.Okno.UstawDostepPrzyciskow) w_.ZelbetPlyt.Okno.UstawDostepPrzyciskow(false);
      TFormOdchylka d(w_);
      d.Rodzaj = RodzajOdchylki::WytrzymaloscOd10;
      d.SetLeft(w_.Sufler.PolozenieDialogu.X);
      d.SetTop(w_.Sufler.PolozenieDialogu.Y);
      d.SetCaption("Wytrzymałość fck");
      d.EditOdchylka.SetText("10 MPa");
      const int wynik = d.ShowModal();
      if (w_.ZelbetPlyt.Okno.UstawDostepPrzyciskow) w_.ZelbetPlyt.Okno.UstawDostepPrzyciskow(true);
      if (wynik != ui::mrOk) {
        aktywacja_ = true;
        ComboBoxBet.SetItemIndex(std::clamp<int>(r_.KlasaBetonu, 1, 15) - 1);
        aktywacja_ = false;
        return;
      }
      r_.Fck = std::max(TekstNaLiczbe(w_.Liczby, d.EditOdchylka.Text()), 0.0);
      if (r_.Fck > 0) break;
      Komunikat(w_, KomunikatInformacja, "Wytrzymałość fck", "nie może być zerowa");
    }
  }
  r_.KlasaBetonu = static_cast<std::uint8_t>(k + 1);
  Wytrzymalosci();
  if (aktywacja_) return;
  // The class governs the least cover: the cover dialog follows.
  OtuleniaClick();
  ButtonOK.SetFocus();
  if (MiejsceBelkowe(r_))
    Lustro([this](TZbrojenieObszaru& z, int, int) { BetonZestawu(z); });
  else
    (void)ZapiszMiejsce();  // its message is shown
}

void TFormDaneMiejscaPlyty::Wytrzymalosci() {
  WytrzymalosciMiejsca(r_);
  auto mpa = [this](double v) { return FormatujLiczbe(w_.Liczby, 2, v) + " MPa"; };
  LabelEcm.SetCaption("Ecm: " + FormatujLiczbe(w_.Liczby, 0, r_.Ecm) + " MPa");
  LabelNi.SetCaption("ni: " + FormatujWartosc(w_.Liczby, 0, 4, 4, r_.Poisson));
  LabelFck.SetCaption("fck: " + mpa(r_.Fck));
  LabelFcd.SetCaption("fcd: " + mpa(r_.Fcd));
  LabelFctm.SetCaption("fctm: " + mpa(r_.Fctm));
  LabelFctk.SetCaption("fctk: " + mpa(r_.Fctk005));
}

// ---- steels, diameters, covers ----

void TFormDaneMiejscaPlyty::PodlaczZbrojenie() {
  ComboBoxStD.OnChange = [this](ui::Component*) { ZmianaStali(0); };
  ComboBoxStG.OnChange = [this](ui::Component*) { ZmianaStali(1); };
  ComboBoxStS.OnChange = [this](ui::Component*) { ZmianaStali(2); };
  ComboBoxFiD.OnChange = [this](ui::Component*) { ZmianaSrednicy(true); };
  ComboBoxFiG.OnChange = [this](ui::Component*) { ZmianaSrednicy(false); };
  ComboBoxFiS.OnChange = [this](ui::Component*) {
    r_.SrednicaStrzemion = static_cast<std::uint8_t>(TekstNaLiczbe(w_.Liczby, ComboBoxFiS.Text()));
  };
  ComboBoxCiete.OnChange = [this](ui::Component*) {
    r_.CieteStrzemion = static_cast<std::uint8_t>(std::max(ComboBoxCiete.ItemIndex(), 0));
  };
  auto otulina = [this](ui::Edit& e, ui::UpDown& u, bool dolna) {
    e.OnChange = [this, dolna](ui::Component*) { ZmianaOtuliny(dolna); };
    PoleEnter(e, false, false, [this, &e] { e.SetText(Mm(Liczba(e))); });
    // The arrows never go below the face's nominal cover.
    u.OnClick = [this, &e, dolna](ui::Component*, ui::UDBtnType b) {
      const int nom = dolna ? r_.CnomDol : r_.CnomGora;
      e.SetText(Mm(std::max(Liczba(e) + (b == ui::btNext ? 1 : -1), nom)));
    };
  };
  otulina(EditOtD, UpDownD, true);
  otulina(EditOtG, UpDownG, false);
  // The numbers of lengths: bottom 1 … 8; top typed 1 … 5, arrows 1 … 10.
  PodlaczLicznik(EditDlugD, UpDownDlugD, 1, 8, 1, 8, "", [this](int v) {
    r_.DlugosciDolne = static_cast<std::uint8_t>(v);
    PokazRowny(SpeedButtonRowneDl, true, EditDlugD.Text() != EditDlugG.Text());
  });
  PodlaczLicznik(EditDlugG, UpDownDlugG, 1, 5, 1, 10, "", [this](int v) {
    r_.DlugosciGorne = static_cast<std::uint8_t>(v);
    PokazRowny(SpeedButtonRowneDl, false, EditDlugD.Text() != EditDlugG.Text());
  });
  SpeedButtonRowneSt.OnClick = [this](ui::Component*) {
    ComboBoxStG.SetItemIndex(ComboBoxStD.ItemIndex());
    ComboBoxStS.SetItemIndex(ComboBoxStD.ItemIndex());
    ZmianaStali(1);
    ZmianaStali(2);
    SpeedButtonRowneSt.SetVisible(false);
  };
  SpeedButtonRowneFi.OnClick = [this](ui::Component*) {
    const int i = ComboBoxFiG.Items().IndexOf(ComboBoxFiD.Text());
    if (i >= 0) {
      ComboBoxFiG.SetItemIndex(i);
      ZmianaSrednicy(false);
    }
    SpeedButtonRowneFi.SetVisible(false);
  };
  SpeedButtonRowneOt.OnClick = [this](ui::Component*) {
    EditOtG.SetText(EditOtD.Text());
    SpeedButtonRowneOt.SetVisible(false);
  };
  SpeedButtonRowneDl.OnClick = [this](ui::Component*) {
    EditDlugG.SetText(EditDlugD.Text());
    r_.DlugosciGorne = r_.DlugosciDolne;
    SpeedButtonRowneDl.SetVisible(false);
  };
}

// A change of a bottom control shows its "=" only for a section shape other
// than 0; a change of a top control whenever the two faces differ.
void TFormDaneMiejscaPlyty::PokazRowny(ui::SpeedButton& b, bool dolna, bool rozne) {
  b.SetVisible(rozne && (!dolna || r_.Ksztalt != 0));
}

void TFormDaneMiejscaPlyty::PokazRowne() {
  SpeedButtonRowneSt.SetVisible(ComboBoxStD.ItemIndex() != ComboBoxStG.ItemIndex());
  SpeedButtonRowneFi.SetVisible(ComboBoxFiD.Text() != ComboBoxFiG.Text());
  SpeedButtonRowneOt.SetVisible(EditOtD.Text() != EditOtG.Text());
  SpeedButtonRowneDl.SetVisible(EditDlugD.Text() != EditDlugG.Text());
}

void TFormDaneMiejscaPlyty::ZmianaStali(int strona) {
  ui::ComboBox& c = strona == 0 ? ComboBoxStD : (strona == 1 ? ComboBoxStG : ComboBoxStS);
  ui::Label& l = strona == 0 ? LabelStD : (strona == 1 ? LabelStG : LabelStS);
  std::uint8_t& stal = strona == 0 ? r_.StalDolna : (strona == 1 ? r_.StalGorna : r_.StalStrzemion);
  std::int32_t& fyk = strona == 0 ? r_.FykDol : (strona == 1 ? r_.FykGora : r_.FykStrzemion);
  std::int32_t& fyd = strona == 0 ? r_.FydDol : (strona == 1 ? r_.FydGora : r_.FydStrzemion);
  const int k = c.ItemIndex();
  if (k < 0) return;
  const bool trwala = RadioButtonTrwala.Checked();
  if (k < 9) {
    fyk = FykStaliEN(k + 1);
    fyd = trwala ? static_cast<std::int32_t>(Round(fyk / 1.15)) : fyk;
  } else if (!aktywacja_) {
    // "Inna stal": both strengths typed; without OK the list goes back.
    if (!WytrzymalosciInnejStali(w_, w_.Sufler.PolozenieDialogu.X, w_.Sufler.PolozenieDialogu.Y, fyd, fyk)) {
      aktywacja_ = true;
      c.SetItemIndex(std::clamp<int>(stal, 1, 10) - 1);
      aktywacja_ = false;
      return;
    }
  }
  l.SetCaption("fyd= " + std::to_string(trwala ? fyd : fyk) + " MPa");
  stal = static_cast<std::uint8_t>(k + 1);
  WypelnijSrednice(strona);
  if (strona == 2) return;
  PokazRowny(SpeedButtonRowneSt, strona == 0, ComboBoxStD.ItemIndex() != ComboBoxStG.ItemIndex());
  if (aktywacja_) return;
  const std::uint8_t s = stal;
  Lustro([strona, s](TZbrojenieObszaru& z, int dol, int gora) { z.Stal[strona == 0 ? dol : gora] = s; });
  ButtonOK.SetFocus();
}

// The diameters of the face's steel; the one shown before stays when the
// new list has it, else the first. A diameter that changes is stored.
void TFormDaneMiejscaPlyty::WypelnijSrednice(int strona) {
  ui::ComboBox& fi = strona == 0 ? ComboBoxFiD : (strona == 1 ? ComboBoxFiG : ComboBoxFiS);
  const std::uint8_t stal = strona == 0 ? r_.StalDolna : (strona == 1 ? r_.StalGorna : r_.StalStrzemion);
  const std::string poprzednia = fi.Text();
  const bool stara = aktywacja_;
  aktywacja_ = true;
  fi.Items().Clear();
  for (int d : SrednicePretowStali(stal))
    if (d != 40) fi.Items().Add(std::to_string(d) + " mm");
  fi.SetItemIndex(std::max(fi.Items().IndexOf(poprzednia), 0));
  aktywacja_ = stara;
  if (aktywacja_ || fi.Text() == poprzednia) return;
  if (strona == 2)
    r_.SrednicaStrzemion = static_cast<std::uint8_t>(TekstNaLiczbe(w_.Liczby, fi.Text()));
  else
    ZmianaSrednicy(strona == 0);
}

void TFormDaneMiejscaPlyty::ZmianaSrednicy(bool dolna) {
  if (aktywacja_) return;
  ui::ComboBox& c = dolna ? ComboBoxFiD : ComboBoxFiG;
  ui::Edit& ot = dolna ? EditOtD : EditOtG;
  const auto fi = static_cast<std::uint8_t>(TekstNaLiczbe(w_.Liczby, c.Text()));
  (dolna ? r_.SrednicaDolna : r_.SrednicaGorna) = fi;
  // A bar thicker than the cover less the allowance for deviation raises
  // the cover to the bar plus the allowance.
  if (fi > Liczba(ot) - r_.OdchylkaCdev) ot.SetText(Mm(fi + r_.OdchylkaCdev));
  PokazRowny(SpeedButtonRowneFi, dolna, ComboBoxFiD.Text() != ComboBoxFiG.Text());
  Lustro([dolna, fi](TZbrojenieObszaru& z, int dol, int gora) { z.Srednica[dolna ? dol : gora] = fi; });
  PoZmianieSrednicy(dolna);
  ButtonOK.SetFocus();
}

void TFormDaneMiejscaPlyty::ZmianaOtuliny(bool dolna) {
  ui::Edit& e = dolna ? EditOtD : EditOtG;
  const int v = std::clamp(static_cast<int>(Round(TekstNaLiczbe(w_.Liczby, e.Text()))), 0, 255);
  const auto c = static_cast<std::uint8_t>(v);
  (dolna ? r_.OtulinaDolna : r_.OtulinaGorna) = c;
  const std::uint8_t nom = dolna ? r_.CnomDol : r_.CnomGora;
  (dolna ? LabelOtD : LabelOtG).SetCaption(c == nom ? "c nom" : "Otul");
  PokazRowny(SpeedButtonRowneOt, dolna, EditOtD.Text() != EditOtG.Text());
  if (aktywacja_) return;
  Lustro([dolna, c](TZbrojenieObszaru& z, int dol, int gora) { z.Otulina[dolna ? dol : gora] = c; });
  PoZmianieOtuliny(dolna);
}

// ---- the cover dialog ----

void TFormDaneMiejscaPlyty::PokazEkspozycje() {
  LabelExp.SetCaption(std::string("D/G: ") + NazwyEkspozycji[std::min<int>(r_.EkspozycjaDol, 10)] + "/" +
                      NazwyEkspozycji[std::min<int>(r_.EkspozycjaGora, 10)]);
}

void TFormDaneMiejscaPlyty::OtuleniaClick() {
  r_.KlasaBetonu = static_cast<std::uint8_t>(ComboBoxBet.ItemIndex() + 1);
  const std::uint8_t klasa = r_.KlasaBetonu;
  {
    TFormOtulenia_R d(w_, r_, true);
    d.SetLeft(w_.Sufler.PolozenieDialogu.X + 50);
    d.SetTop(w_.Sufler.PolozenieDialogu.Y + 50);
    (void)d.ShowModal();  // the dialog acts through its own buttons
  }
  if (r_.KlasaBetonu != klasa && r_.KlasaBetonu >= 1 && r_.KlasaBetonu <= 14) {
    const bool stara = aktywacja_;
    aktywacja_ = true;
    ComboBoxBet.SetItemIndex(r_.KlasaBetonu - 1);
    aktywacja_ = stara;
    r_.Fck = FckKlasy(r_.KlasaBetonu);
    Wytrzymalosci();
    Lustro([this](TZbrojenieObszaru& z, int, int) { BetonZestawu(z); });
  }
  // The covers become the nominal covers the dialog gave.
  EditOtD.SetText(Mm(r_.CnomDol));
  EditOtG.SetText(Mm(r_.CnomGora));
  PokazEkspozycje();
  Lustro([this](TZbrojenieObszaru& z, int dol, int gora) {
    z.OtulinaMin[dol] = r_.CnomDol;
    z.OtulinaMin[gora] = r_.CnomGora;
    z.EkspozycjaGora = r_.EkspozycjaGora;
    z.EkspozycjaDol = r_.EkspozycjaDol;
  });
}

// ---- fire conditions ----

void TFormDaneMiejscaPlyty::PodlaczPozar() {
  CheckBoxPpoz.OnClick = [this](ui::Component*) { CheckBoxPpozClick(); };
}

void TFormDaneMiejscaPlyty::NapisPozaru() {
  const int k = r_.KlasaOgniowa;
  const bool jest = k >= 1 && k <= 6;
  CheckBoxPpoz.SetCaption(jest ? std::string("REI ") + kKlasyOgniowe[k] : std::string("Warunki pożarowe"));
  CheckBoxPpoz.GetFont().Style = jest ? ui::fsBold : 0u;
}

void TFormDaneMiejscaPlyty::CheckBoxPpozClick() {
  if (aktywacja_) {
    NapisPozaru();
    return;
  }
  TWarunkiPPoz& p = w_.ZelbetPlyt.WarunkiPPoz;
  if (CheckBoxPpoz.Checked()) {
    r_.CnomDolOgien = r_.CnomDol;
    if (PrzedDialogiemPozarowym() && DialogPozarowy() && p.Klasa > 0) {
      OtulinaPozarowa(r_, p.OdlegloscOsi, static_cast<int>(TekstNaLiczbe(w_.Liczby, ComboBoxFiD.Text())));
      EditOtD.SetText(Mm(r_.OtulinaDolna));
      PoZmianieOtuliny(true);
    } else {
      // No class: the box goes off with nothing to take back.
      p.Klasa = 0;
      r_.KlasaOgniowa = 0;
      CheckBoxPpoz.SetChecked(false);
    }
  } else if (r_.KlasaOgniowa != 0) {
    const bool tak = !Komunikat(w_, KomunikatPytanie, "Usunąć warunki pożarowe?", "", "Nie", "Tak");
    if (!tak) {
      // The box checked again opens the fire dialog once more.
      CheckBoxPpoz.SetChecked(true);
      return;
    }
    p.Klasa = 0;
    p.OdlegloscOsi = 0;
    r_.KlasaOgniowa = 0;
    r_.CnomDol = r_.CnomDolOgien;
    r_.OtulinaDolna = r_.CnomDolOgien;
    EditOtD.SetText(Mm(r_.OtulinaDolna));
    PoUsunieciuPozaru();
  }
  r_.KlasaOgniowa = static_cast<std::uint8_t>(std::clamp<std::int32_t>(p.Klasa, 0, 6));
  NapisPozaru();
  ButtonOK.SetFocus();
}

// ---- activation ----

bool TFormDaneMiejscaPlyty::SprawdzBeton() {
  if (r_.Fck != 0) return true;
  Komunikat(w_, KomunikatBlad, "Błędy w opisie betonu", "Zbrojenie będzie usunięte");
  if (UsunMiejsce) UsunMiejsce();
  return false;
}

void TFormDaneMiejscaPlyty::PokazGrupeSGN(bool obliczeniowe) {
  const std::int32_t v = r_.WariantNosnosci;
  w_.BiezacyWariant = v;
  if (v > 0) {
    double m = 1;
    if (!obliczeniowe) {
      m = 1;
    } else if (w_.MnoznikObciazeniaMiejsca != 0) {
      m = w_.MnoznikObciazeniaMiejsca;
    } else if (v <= w_.LiczbaBazowych()) {
      // The factor the design values of the variant are taken with: γG of a
      // permanent variant, else γQ.
      m = MnoznikObliczeniowy(w_, v, false);
      if (m == 0) m = 1;
    }
    LabelSGN.SetCaption("Wariant * " + FormatujWartosc(w_.Liczby, 0, 4, 4, m));
    std::string nazwa = static_cast<std::size_t>(v) <= w_.SchematyWariantow.size()
                            ? w_.SchematyWariantow[static_cast<std::size_t>(v - 1)].Nazwa.Tekst()
                            : std::string();
    std::string t = std::to_string(v) + "." + nazwa;
    // Two characters off the end at a time until the name fits.
    while (t.size() > 2 && Canvas().TextWidth(t) > GroupBoxSGN.Width() - 16) t.resize(t.size() - 2);
    LabelWar.SetCaption(t);
    LabelWar.SetVisible(true);
    LabelObw.SetVisible(false);
    const bool dodany = v > w_.LiczbaBazowych();
    SpeedButtonLista.SetVisible(dodany);
    SpeedButtonLista.SetHint("Lista składników dodanego wariantu");
  } else {
    LabelSGN.SetCaption("Obwiednia");
    LabelWar.SetVisible(false);
    LabelObw.SetCaption("Automat EN");
    LabelObw.SetAlignment(ui::taCenter);
    LabelObw.SetVisible(true);
    SpeedButtonLista.SetVisible(true);
    SpeedButtonLista.SetHint("Lista atrybutów i mnożników");
  }
  if (ZmienWariant) ZmienWariant();
}

void TFormDaneMiejscaPlyty::WypelnijMaterialy() {
  (r_.Sytuacja == 1 ? RadioButtonWyj : (r_.Sytuacja == 2 ? RadioButtonPozar : RadioButtonTrwala)).SetChecked(true);
  CheckBoxRP.SetVisible(r_.Sytuacja == 0);
  CheckBoxRP.SetChecked(r_.ZalacznikKrajowy != 0);
  ComboBoxBet.SetItemIndex(std::clamp<int>(r_.KlasaBetonu, 1, 15) - 1);
  ComboBoxAcc.SetItemIndex(r_.AlfaCc == 1 ? 1 : 0);
  ComboBoxAct.SetItemIndex(r_.AlfaCt == 1 ? 1 : 0);
  ComboBoxCem.SetItemIndex(std::min<int>(r_.KlasaCementu, 2));
  EditWiek.SetText(std::to_string(r_.WiekBetonu) + " dni");
  Wytrzymalosci();
  ComboBoxStD.SetItemIndex(std::clamp<int>(r_.StalDolna, 1, 10) - 1);
  ComboBoxStG.SetItemIndex(std::clamp<int>(r_.StalGorna, 1, 10) - 1);
  ComboBoxStS.SetItemIndex(std::clamp<int>(r_.StalStrzemion, 1, 10) - 1);
  for (int s = 0; s < 3; ++s) ZmianaStali(s);
  auto wybierz = [](ui::ComboBox& c, int d) {
    const int i = c.Items().IndexOf(std::to_string(d) + " mm");
    c.SetItemIndex(std::max(i, 0));
  };
  wybierz(ComboBoxFiD, r_.SrednicaDolna);
  wybierz(ComboBoxFiG, r_.SrednicaGorna);
  wybierz(ComboBoxFiS, r_.SrednicaStrzemion);
  ComboBoxCiete.SetItemIndex(std::min<int>(r_.CieteStrzemion, 2));
  EditOtD.SetText(Mm(r_.OtulinaDolna));
  EditOtG.SetText(Mm(r_.OtulinaGorna));
  ZmianaOtuliny(true);
  ZmianaOtuliny(false);
  EditDlugG.SetText(std::to_string(r_.DlugosciGorne));
  EditDlugD.SetText(std::to_string(r_.DlugosciDolne));
  PokazRowne();
}

}  // namespace qd6::wyniki
