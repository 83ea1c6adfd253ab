#include "editor/okno/opcje_obliczen.h"

#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/okno/okno_dane.h"
#include "platform/pliki.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

bool IstniejeOpcjeObliczen(const Edytor& e, const char* rozszerzenie) { return platform::FileExists(e.zadanie.Sciezka(rozszerzenie)); }

template <class TOpcjeObliczen>
std::vector<TOpcjeObliczen> Rekordy(const PlikZadania& p) {
  std::vector<TOpcjeObliczen> v;
  if (p.Istnieje() && p.CzytajWszystkie(v) != StanPliku::Ok) v.clear();
  return v;
}

// A whole number of the text, 0 when it holds none.
int CalkowitaOpcjeObliczen(const Edytor& e, const std::string& t) { return static_cast<int>(std::lround(TekstNaLiczbe(e.Liczby, t))); }

std::string Procent(const Edytor& e, double v, int miejsca) {
  return FormatujLiczbe(e.Liczby, miejsca, v) + "%";
}

}  // namespace

TFormOblicz::TFormOblicz(Edytor& e, std::function<void(ui::KeyChar&)> skroty)
    : Form("TFormOblicz"), e_(e), skroty_(std::move(skroty)) {
  SetCaption("Obliczenia");
  SetBorderStyle(ui::bsDialog);
  struct Opcja {
    ui::RadioButton* r;
    const char* t;
  };
  const Opcja opcje[] = {{&RadioButtonLin, "Statyka liniowa"},          {&RadioButtonNielin, "Statyka nieliniowa"},
                         {&RadioButtonIIrzad, "Teoria II-go rzędu"},      {&RadioButtonNaciagi, "Naciągi w cięgnach"},
                         {&RadioButtonPlast, "Odkształcenia plastyczne"}, {&RadioButtonDyn, "Częstości drgań własnych"}};
  for (const Opcja& o : opcje) o.r->SetCaption(o.t);
  RadioButtonLin.SetChecked(true);
  RadioButtonNaciagi.SetVisible(false);
  RadioButtonPlast.SetVisible(false);
  LabelLCzes.SetCaption("Liczba częstości");
  EditLCzes.SetText("1");
  CheckBoxPodp.SetCaption("Podatność podpór");
  LabelKorekta1.SetCaption("Masa własna będzie ");
  LabelKorekta2.SetCaption("skorygowana");
  for (ui::Control* c : {static_cast<ui::Control*>(&LabelLCzes), static_cast<ui::Control*>(&EditLCzes),
                         static_cast<ui::Control*>(&UpDownLCzes),
                         static_cast<ui::Control*>(&CheckBoxPodp), static_cast<ui::Control*>(&LabelKorekta1),
                         static_cast<ui::Control*>(&LabelKorekta2), static_cast<ui::Control*>(&GroupBoxIteracje)})
    c->SetVisible(false);
  GroupBoxIteracje.SetCaption(" Iteracje ");
  LabelLIter.SetCaption("Maksymalna liczba iteracji");
  EditLIter.SetText("10");
  LabelDIter.SetCaption("Dokładność rozwiązania");
  EditDIter.SetText("1%");
  GroupBoxOpty.SetCaption(" Optymalizacja ");
  LabelPasmoPrzed.SetCaption("Pasmo przed :");
  LabelPrzed.SetCaption("pp");
  LabelMinimalne.SetCaption("minimalne :");
  LabelOpty.SetCaption("po");
  CheckBoxZmienny.SetCaption("Zmienna struktura");
  CheckBoxZmienny.SetVisible(false);
  CheckBoxImper.SetCaption("Dodaj imperfekcje");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ButtonOK.SetCaption("Licz");
  ButtonOK.SetHint("Wywołanie modułu rozwiązania");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Obliczenia");
  // The keys given to "Licz" are the main window's; backspace is the hint.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      k = 0;
      PokazPorade(e_, 2, "Obliczenia");
      return;
    }
    if (skroty_) skroty_(k);
  };
  SpeedButtonUsun.SetCaption("Usuń zmienności");
  SpeedButtonLista.SetCaption("Lista zmienności");
  SpeedButtonUsun.SetVisible(false);
  SpeedButtonLista.SetVisible(false);
  SpeedButtonUsun.OnClick = [this](ui::Component*) { UsunClick(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) { ListaClick(); };
  // Arrows: frequencies from 1, iterations from 2, the accuracy in whole
  // percent from 1.
  // The kinds of analysis, the band optimisation and the variable
  // structure's buttons at the left; the iterations, the frequencies, the
  // support flexibility, the mass correction, the imperfections, the Enter
  // prompt and the buttons at the right. Hidden controls keep their
  // places, so the dialog keeps its size whatever the task offers.
  const auto liczba = [](ui::Label& l) { return ui::Item(&l).Texts({"99999"}); };
  ui::Describe(
      *this,
      ui::Row{ui::Column{ui::Column{&RadioButtonLin, &RadioButtonNielin, &RadioButtonIIrzad, &RadioButtonNaciagi,
                                    &RadioButtonPlast, &RadioButtonDyn}
                             .Gap(4),
                         ui::Group(GroupBoxOpty, ui::Grid(2, {&LabelPasmoPrzed, liczba(LabelPrzed), &LabelMinimalne,
                                                              liczba(LabelOpty)})),
                         &CheckBoxZmienny, ui::Row{&SpeedButtonUsun, &SpeedButtonLista}},
              ui::Column{ui::Group(GroupBoxIteracje, ui::Grid(2, {&LabelLIter, ui::Spin(EditLIter, UpDownLIter, 4), &LabelDIter,
                                                                  ui::Spin(EditDIter, UpDownDIter, 4)})),
                         ui::Row{&LabelLCzes, ui::Spin(EditLCzes, UpDownLCzes, 4)}, &CheckBoxPodp,
                         ui::Row{&LabelKorekta1, &LabelKorekta2}.Gap(0), &CheckBoxImper, &LabelEnter, ui::Stretch(),
                         ui::Buttons{&SpeedButtonHelp, &SpeedButtonAnuluj, &ButtonOK}}});
  auto strzalki = [this](ui::UpDown& u, ui::Edit& pole, int minimum, const char* jednostka) {
    u.Min = -1000000;
    u.Max = 1000000;
    u.OnClick = [&pole, minimum, jednostka, this](ui::Component*, ui::UDBtnType b) {
      const int n = static_cast<int>(std::lround(TekstNaLiczbe(e_.Liczby, pole.Text()))) + (b == ui::btNext ? 1 : -1);
      pole.SetText(std::to_string(std::max(n, minimum)) + jednostka);
    };
  };
  strzalki(UpDownLCzes, EditLCzes, 1, "");
  strzalki(UpDownLIter, EditLIter, 2, "");
  strzalki(UpDownDIter, EditDIter, 1, "%");
  EnterKonczyPola(*this, ButtonOK);
  // A tick of a check box gives the focus back to "Licz".
  for (ui::CheckBox* b : {&CheckBoxPodp, &CheckBoxZmienny, &CheckBoxImper})
    b->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };

  RadioButtonLin.OnClick = [this](ui::Component*) { LinClick(); };
  for (ui::RadioButton* r : {&RadioButtonNielin, &RadioButtonIIrzad, &RadioButtonPlast})
    r->OnClick = [this](ui::Component*) { IteracyjneClick(); };
  RadioButtonNaciagi.OnClick = [this](ui::Component*) {
    for (ui::Control* c : {static_cast<ui::Control*>(&LabelLCzes), static_cast<ui::Control*>(&EditLCzes), static_cast<ui::Control*>(&UpDownLCzes),
                           static_cast<ui::Control*>(&CheckBoxPodp)})
      c->SetVisible(false);
    const TNaglowekZadania& h = e_.Naglowek();
    GroupBoxIteracje.SetVisible(true);
    EditLIter.SetText(h.LiczbaIteracji > 0 ? std::to_string(h.LiczbaIteracji) : "5");
    EditDIter.SetText(h.DokladnoscIteracji > 0 ? Procent(e_, h.DokladnoscIteracji, -1) : "2%");
  };
  RadioButtonDyn.OnClick = [this](ui::Component*) { DynClick(); };
  auto calkowite = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      ButtonOK.SetFocus();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(true, false, k);
  };
  EditLCzes.OnKeyPress = calkowite;
  EditLIter.OnKeyPress = calkowite;
  EditDIter.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      EditDIter.SetText(FormatujLiczbe(e_.Liczby, -1, TekstNaLiczbe(e_.Liczby, EditDIter.Text())) + " %");
      ButtonOK.SetFocus();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(false, false, k);
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
  SetColor(KolorTlaOkien());
}

void TFormOblicz::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  Sufler(e_, "Obliczenia");
  const TNaglowekZadania& h = e_.Naglowek();
  PlikiZadania& p = e_.Pliki();
  const TypModeluZadania typ = TypModelu(h);
  const bool schematy = h.LiczbaSchematow > 0;
  const bool materialy = p.MAT.Istnieje() && p.MAT.LiczbaRekordow() > 0;
  const bool przekroje = (p.PRZ.Istnieje() && p.PRZ.LiczbaRekordow() > 0) || (p.GRU.Istnieje() && p.GRU.LiczbaRekordow() > 0);
  const bool warstwowe = h.RodzajPodloza == 1;
  // 2.
  if (RodzajObliczen(h) == RodzajObliczenZadania::ObciazeniaWyjatkowe) {
    CheckBoxZmienny.SetEnabled(false);
    LinClick();
  }
  // 3.
  RadioButtonLin.SetEnabled(schematy);
  // 4. Non-linear features of the model.
  bool ciegna = false;
  for (const TPret& b : e_.ElementyPretowe) ciegna = ciegna || b.RodzajPreta == 2 || b.RodzajPreta == 3;
  bool nieliniowe = ciegna || IstniejeOpcjeObliczen(e_, "NPD");
  for (const TElementPlaski& el : e_.ElementyPlaskie) nieliniowe = nieliniowe || el.Znacznik % 100 != 0;
  for (const TTypPodpory& t : Rekordy<TTypPodpory>(p.TYP)) nieliniowe = nieliniowe || t.Rodzaj == TRodzajPodpory::PodatnaLamana;
  for (const TTypPrzegubu& t : Rekordy<TTypPrzegubu>(p.TYG))
    for (float n : t.Nosnosci) nieliniowe = nieliniowe || n > 0;
  for (const TPodloze& t : Rekordy<TPodloze>(p.TGR))
    nieliniowe = nieliniowe || t.Jednostronne || t.Ograniczone || t.Wartosc80 > 0;
  // 5. Cable tensions: one case of pretension alone.
  const auto war = Rekordy<TSchematObciazen>(p.WAR);
  if (ciegna && h.LiczbaSchematow == 1 && war.size() == 1) {
    const TSchematObciazen& w = war[0];
    bool tylkoNaciagi = w.Naciagi != 0;
    const auto* b = reinterpret_cast<const std::uint8_t*>(&w);
    for (int o = 52; o < 72; ++o) tylkoNaciagi = tylkoNaciagi && b[o] == 0;
    for (int o = 128; o <= 139; ++o) tylkoNaciagi = tylkoNaciagi && (o == 138 || b[o] == 0);
    tylkoNaciagi = tylkoNaciagi && b[210] == 0;
    RadioButtonNaciagi.SetVisible(tylkoNaciagi);
  }
  // 6.
  RadioButtonNielin.SetEnabled(nieliniowe && schematy && materialy &&
                               (przekroje || typ == TypModeluZadania::OsiowaSymetria));
  // 7.
  RadioButtonIIrzad.SetVisible((ModelPretowy(typ) && schematy && materialy && przekroje) ||
                               (typ == TypModeluZadania::Powloka && schematy));
  // 8.
  const bool plast = typ == TypModeluZadania::Tarcza || (typ == TypModeluZadania::Powloka && h.LiczbaPlaskich > 0);
  RadioButtonPlast.SetEnabled(plast);
  if (plast)
    for (const TMaterial& m : Rekordy<TMaterial>(p.MAT))
      if ((m.Rodzaj == TRodzajMaterialu::Stal || m.Rodzaj == TRodzajMaterialu::Inny) && m.TrzeciaWartosc > 0) RadioButtonPlast.SetVisible(true);
  // 9.
  RadioButtonDyn.SetEnabled(!warstwowe && materialy && przekroje);
  if (!schematy) RadioButtonDyn.SetChecked(true);
  RadioButtonDyn.SetVisible(RodzajObliczen(h) != RodzajObliczenZadania::ObciazeniaWyjatkowe);
  // 10, 11.
  CheckBoxImper.SetVisible(IstniejeOpcjeObliczen(e_, "IMP"));
  if (h.LiczbaCzestosci != 0) EditLCzes.SetText(std::to_string(h.LiczbaCzestosci));
  // 12.
  if (RodzajObliczen(h) == RodzajObliczenZadania::DrugiRzad ||
      RodzajObliczen(h) == RodzajObliczenZadania::StatykaNieliniowa || warstwowe) {
    (RodzajObliczen(h) == RodzajObliczenZadania::DrugiRzad ? RadioButtonIIrzad : RadioButtonNielin).SetChecked(true);
    IteracyjneClick();
  }
  // 13. The stored iteration data of a frequency run.
  if (RodzajObliczen(h) == RodzajObliczenZadania::CzestosciZapisane) {
    EditLIter.SetText(std::to_string(h.IteracjeCzestosci));
    EditDIter.SetText(Procent(e_, h.DokladnoscCzestosci, 4));
  }
  // 14.
  if (SaZmianyWSchematach(e_)) {
    CheckBoxZmienny.SetVisible(true);
    CheckBoxZmienny.SetChecked(true);
    SpeedButtonLista.SetVisible(true);
    SpeedButtonUsun.SetVisible(RodzajObliczen(h) != RodzajObliczenZadania::ObciazeniaWyjatkowe);
  }
  ButtonOK.SetFocus();
}

void TFormOblicz::LinClick() {
  if (e_.Naglowek().RodzajPodloza != 1) {
    LabelLCzes.SetVisible(false);
    EditLCzes.SetVisible(false);
    UpDownLCzes.SetVisible(false);
    GroupBoxIteracje.SetVisible(false);
  }
  CheckBoxPodp.SetVisible(false);
  if (SaZmianyWSchematach(e_)) {
    CheckBoxZmienny.SetEnabled(true);
    CheckBoxZmienny.SetChecked(true);
  }
  LabelKorekta1.SetVisible(false);
  LabelKorekta2.SetVisible(false);
}

void TFormOblicz::IteracyjneClick() {
  TNaglowekZadania& h = e_.Naglowek();
  PlikiZadania& p = e_.Pliki();
  // 1.
  if (RadioButtonPlast.Checked() && h.LiczbaSchematow > 1) {
    KomunikatEdytora(e_, KomunikatUwaga, "Musi być tylko jeden schemat obciążeń", "");
    SetModalResult(ui::mrAbort);
    return;
  }
  // 2, 3. The added variants of the results program go.
  if (h.LiczbaWariantowDodanych > 0) {
    if (!KomunikatEdytora(e_, KomunikatPytanie, "Dodatkowe warianty będą usunięte", "Kontynuować?", "Tak", "Nie")) {
      RadioButtonLin.SetChecked(true);
      return;
    }
  }
  h.LiczbaWariantowDodanych = 0;
  for (const char* r : {"DOD", "DEN"}) static_cast<void>(ZapisUdany(e_, PlikZadania(e_.zadanie.Sciezka(r), 1), PlikZadania(e_.zadanie.Sciezka(r), 1).Usun()));  // its message is shown
  // 4. Multipliers 1 and permanent cases.
  auto war = Rekordy<TSchematObciazen>(p.WAR);
  if (!war.empty()) {
    for (TSchematObciazen& w : war) {
      w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
      if (h.RodzajPodloza != 1) w.Atrybut = 1;
    }
    static_cast<void>(ZapisUdany(e_, p.WAR, p.WAR.ZapiszWszystkie(war)));  // its message is shown
  }
  // 5.
  LabelLCzes.SetVisible(false);
  EditLCzes.SetVisible(false);
  UpDownLCzes.SetVisible(false);
  CheckBoxPodp.SetVisible(false);
  GroupBoxIteracje.SetVisible(true);
  EditLIter.SetText(h.LiczbaIteracji > 0 ? std::to_string(h.LiczbaIteracji) : "5");
  EditDIter.SetText(h.DokladnoscIteracji > 0 ? Procent(e_, h.DokladnoscIteracji, -1) : "2%");
  LabelKorekta1.SetVisible(false);
  LabelKorekta2.SetVisible(false);
}

void TFormOblicz::DynClick() {
  const TNaglowekZadania& h = e_.Naglowek();
  for (ui::Control* c : {static_cast<ui::Control*>(&LabelLCzes), static_cast<ui::Control*>(&EditLCzes),
                         static_cast<ui::Control*>(&UpDownLCzes), static_cast<ui::Control*>(&CheckBoxPodp),
                         static_cast<ui::Control*>(&GroupBoxIteracje)})
    c->SetVisible(true);
  const bool zapisane = RodzajObliczen(h) == RodzajObliczenZadania::CzestosciZapisane;
  EditLIter.SetText(zapisane ? std::to_string(h.IteracjeCzestosci) : "16");
  EditDIter.SetText(zapisane ? FormatujLiczbe(e_.Liczby, 4, h.DokladnoscCzestosci) : "0,01%");
  // The self-weight masses stay only while they match the elements.
  if (IstniejeOpcjeObliczen(e_, "MAW")) {
    const std::int64_t n = platform::FileSize(e_.zadanie.Sciezka("MAW")) / 8;
    if (n != static_cast<std::int64_t>(h.LiczbaPretowSolvera) + h.LiczbaPlaskich)
      static_cast<void>(ZapisUdany(e_, PlikZadania(e_.zadanie.Sciezka("MAW"), 1), PlikZadania(e_.zadanie.Sciezka("MAW"), 1).Usun()));  // its message is shown
  }
  LabelKorekta1.SetVisible(IstniejeOpcjeObliczen(e_, "MAW"));
  LabelKorekta2.SetVisible(IstniejeOpcjeObliczen(e_, "MAW"));
}

void TFormOblicz::UsunClick() {
  if (!KomunikatEdytora(e_, KomunikatPytanie, "Usunąć wszystkie zmienności struktury?", "", "Tak", "Nie")) return;
  PlikiZadania& p = e_.Pliki();
  for (const PlikZadania* z : {&p.ZMP, &p.ZMG, &p.ZMB, &p.ZMC, &p.ZME, &p.ZMM})
    if (z->Istnieje()) static_cast<void>(ZapisUdany(e_, *z, z->Usun()));  // its message is shown
  CheckBoxZmienny.SetChecked(false);
  for (ui::Control* c : {static_cast<ui::Control*>(&CheckBoxZmienny), static_cast<ui::Control*>(&SpeedButtonUsun),
                         static_cast<ui::Control*>(&SpeedButtonLista)})
    c->SetVisible(false);
}

void TFormOblicz::ListaClick() {
  const PlikiZadania& p = e_.Pliki();
  const TypModeluZadania typ = TypModelu(e_.Naglowek());
  const char* plaskie = typ == TypModeluZadania::Tarcza  ? "Zmienna liczba tarcz"
                        : typ == TypModeluZadania::Plyta ? "Zmienna liczba płyt"
                                                         : "Zmienna liczba powłok";
  const std::pair<const PlikZadania*, const char*> opisy[] = {{&p.ZMP, "Zmienny układ podporowy"},
                                                              {&p.ZMG, "Zmienne podłoże"},
                                                              {&p.ZMB, "Zmienna liczba prętów"},
                                                              {&p.ZME, plaskie},
                                                              {&p.ZMM, "Zmienne dane materiałowe"}};
  for (const auto& [plik, opis] : opisy)
    if (plik->Istnieje()) KomunikatEdytora(e_, KomunikatInformacja, opis, "");
}

void TFormOblicz::ButtonOKClick() {
  if (GroupBoxIteracje.Visible() && CalkowitaOpcjeObliczen(e_, EditLIter.Text()) < 2) {
    KomunikatEdytora(e_, KomunikatUwaga, "Liczba iteracji nie może być", "mniejsza od 2");
    EditLIter.SetText("5");
    EditLIter.SetFocus();
    return;
  }
  SetModalResult(ui::mrOk);
}

bool DialogOpcjiObliczen(Edytor& e, TFormDane& okno, OpcjeObliczen& o) {
  // A running pick ends before the dialog.
  okno.KoniecTrybuEdycji(false, false);
  TFormOblicz d(e, [&okno](ui::KeyChar& k) { okno.ButtonZamknijKeyPress(k); });
  d.LabelPrzed.SetCaption(std::to_string(o.PasmoPrzed));
  d.LabelOpty.SetCaption(std::to_string(o.PasmoMinimalne));
  const bool licz = d.ShowModal() == ui::mrOk;
  okno.KoniecTrybuEdycji(true, true);
  if (!licz) {
    // The caller reads the model again; the sketch no longer says it is
    // being read.
    e.Rysunek.CzytanieModelu = false;
    return false;
  }
  o.Dynamika = d.RadioButtonDyn.Checked();
  o.LiczbaCzestosci = CalkowitaOpcjeObliczen(e, d.EditLCzes.Text());
  o.LiczbaIteracji = CalkowitaOpcjeObliczen(e, d.EditLIter.Text());
  o.Dokladnosc = d.EditDIter.Text();
  o.PodatnoscPodpor = d.CheckBoxPodp.Checked();
  using enum RodzajObliczenZadania;
  const RodzajObliczenZadania rodzaj = d.RadioButtonIIrzad.Checked()    ? DrugiRzad
                                       : d.RadioButtonNielin.Checked()  ? StatykaNieliniowa
                                       : d.RadioButtonNaciagi.Checked() ? NaciagiCiegien
                                       : d.RadioButtonPlast.Checked()   ? OdksztalceniaPlastyczne
                                                                        : StatykaLiniowa;
  o.Rodzaj = rodzaj;
  o.ZmiennaStruktura = d.CheckBoxZmienny.Checked();
  o.Imperfekcje = d.CheckBoxImper.Checked();
  o.ImperfekcjeWidoczne = d.CheckBoxImper.Visible();
  return true;
}

namespace {

// The options of a frame's analysis, with the iterations of a nonlinear
// one shown.
const ui::FormRegistration kRejestracjaObliczen{"Tobrin6", "TFormOblicz", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    auto f = std::make_unique<TFormOblicz>(e);
    f->RadioButtonNielin.SetChecked(true);
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
