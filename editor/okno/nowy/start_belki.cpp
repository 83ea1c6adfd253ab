#include "editor/okno/nowy/start_belki.h"
#include "common/liczby_pola.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/typ_modelu.h"
#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "ui/aplikacja.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

const char* kKluczBelki = "SOFTWARE\\QD6\\Setup\\BEAM";

// A whole number of at least 1 from the text of a division field; 0 when the
// text is not one.
int Podzial(const std::string& tekst) {
  std::size_t i = 0, k = tekst.size();
  while (i < k && tekst[i] == ' ') ++i;
  while (k > i && tekst[k - 1] == ' ') --k;
  if (i == k || k - i > 6) return 0;
  int n = 0;
  for (std::size_t j = i; j < k; ++j) {
    if (tekst[j] < '0' || tekst[j] > '9') return 0;
    n = n * 10 + (tekst[j] - '0');
  }
  return n;
}

TTypPodpory TypPodpory(const char* nazwa, std::initializer_list<int> stopnie) {
  TTypPodpory t{};
  t.Nazwa.Ustaw(nazwa);
  t.Rodzaj = TRodzajPodpory::Sztywna;
  for (int s : stopnie) {
    t.Stopnie[s] = 1;
    t.Sztywnosci[s] = 1e10f;
  }
  return t;
}

TPodpora Podpora(std::int32_t wezel, int typ, std::initializer_list<int> stopnie) {
  TPodpora p{};
  p.Wezel = wezel;
  p.Typ = static_cast<std::uint8_t>(typ);
  for (int s : stopnie) p.Stopnie[s] = 1;
  return p;
}

constexpr int UX = 0, UY = 1, RZ = 5;

}  // namespace

// ------------------------------------------------------------------ dialog

TFormStartBelki::TFormStartBelki(Edytor& e, TFormDane* okno) : Form("TFormStartBelki"), e_(e) {
  SetCaption("Belka prosta");
  SetBorderStyle(ui::bsDialog);
  struct Przycisk {
    ui::SpeedButton* b;
    const char* podpowiedz;
  };
  const Przycisk schematy[] = {{&SpeedButtonB1, "Belka zwykła"},
                               {&SpeedButtonB2, "Belka z wysięgnikiem"},
                               {&SpeedButtonW3, "Wspornik z przegubem i wysięgiem"},
                               {&SpeedButtonB3, "Belka z dwoma wysięgnikami"},
                               {&SpeedButtonB4, "Belka dwuprzęsłowa"},
                               {&SpeedButtonB5, "Belka trójprzęsłowa"},
                               {&SpeedButtonD, "Belka dowolna"},
                               {&SpeedButtonW4, "Belka obustronnie utwierdzona"},
                               {&SpeedButtonW2, "Wspornik z przegubem"},
                               {&SpeedButtonW1, "Wspornik"}};
  for (int i = 0; i < 10; ++i) {
    ui::SpeedButton& b = *schematy[i].b;
    b.SetGroupIndex(1);
    b.SetHint(schematy[i].podpowiedz);
    b.SetShowHint(true);
    b.SetCaption(schematy[i].podpowiedz);
  }
  SpeedButtonD.SetCaption("Deklarowana");
  SpeedButtonB1.SetDown(true);

  struct Pole {
    ui::Label* etykieta;
    const char* tekst;
    ui::Edit* pole;
    ui::UpDown* strzalki;
  };
  const Pole pola[] = {{&LabelL, "Długość belki L", &EditL, &UpDownL},  {&LabelA, "Odległość a", &EditA, &UpDownA},
                       {&LabelB, "Odległość b", &EditB, &UpDownB},      {&LabelC, "Odległość c", &EditC, &UpDownC},
                       {&LabelPa, "Podział odc. L", &EditPa, &UpDownPa}, {&LabelPb, "Podział odc. b", &EditPb, &UpDownPb},
                       {&LabelPc, "Podział odc. c", &EditPc, &UpDownPc}};
  for (int i = 0; i < 7; ++i) {
    pola[i].etykieta->SetCaption(pola[i].tekst);
    pola[i].strzalki->Min = -1000000;
    pola[i].strzalki->Max = 1000000;
  }
  EditL.SetHint("Całkowita długość belki");
  for (ui::Edit* e : {&EditA, &EditB, &EditC}) e->SetHint("Odległość między odorami lub długość wysięgnika");
  EditL.SetText("10 m");
  EditPa.SetText("10");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  CheckBoxNotka.SetCaption("Utwórz od razu Notkę");
  SpeedButtonNotka.SetCaption("?");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamknięcie okna bez dalszych działań");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Utworzenie modelu");
  // The schemes in two rows of five; the lengths at the left, the
  // divisions at the right level with the spans they divide; the note and
  // the buttons at the foot.
  std::vector<ui::Item> przyciski;
  for (const Przycisk& p : schematy) przyciski.push_back(ui::Fill(*p.b));
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 8); };
  ui::Describe(*this, {ui::Grid(5, przyciski).Gap(4),
                       ui::Grid(4, {&LabelL, pole(EditL, UpDownL), ui::Empty(), ui::Empty(), &LabelA, pole(EditA, UpDownA),
                                    ui::Item(&LabelPa).Texts({"Podział odc. a"}), pole(EditPa, UpDownPa), &LabelB,
                                    pole(EditB, UpDownB), &LabelPb, pole(EditPb, UpDownPb), &LabelC,
                                    pole(EditC, UpDownC), &LabelPc, pole(EditPc, UpDownPc)}),
                       &LabelEnter, ui::Row{&CheckBoxNotka, &SpeedButtonNotka},
                       ui::Buttons{&SpeedButtonHelp, &SpeedButtonAnuluj, &ButtonOK}});

  // Schemes.
  auto jeden = [this] { Schemat(1, "10 m", "", "", "10", "", ""); };
  for (ui::SpeedButton* b : {&SpeedButtonB1, &SpeedButtonD, &SpeedButtonW4, &SpeedButtonW1})
    b->OnClick = [jeden](ui::Component*) { jeden(); };
  for (ui::SpeedButton* b : {&SpeedButtonB2, &SpeedButtonW2})
    b->OnClick = [this](ui::Component*) { Schemat(2, "7 m", "3 m", "", "7", "3", ""); };
  SpeedButtonB4.OnClick = [this](ui::Component*) { Schemat(2, "5 m", "5 m", "", "5", "5", ""); };
  for (ui::SpeedButton* b : {&SpeedButtonW3, &SpeedButtonB3, &SpeedButtonB5})
    b->OnClick = [this](ui::Component*) { Schemat(3, "3 m", "4 m", "3 m", "3", "4", "3"); };

  // Lengths: real numbers without a minus; Enter recomputes.
  auto dlugosc = [this](ui::Edit* pole) {
    pole->OnKeyPress = [this, pole](ui::Component*, ui::KeyChar& k) {
      LabelEnter.SetVisible(true);
      if (k == '\r') {
        k = 0;
        if (pole == &EditL) EnterWDlugosci();
        else EnterWOdcinku();
        LabelEnter.SetVisible(false);
        ButtonOK.SetFocus();
        return;
      }
      FiltrujZnakLiczby(false, false, k);
    };
  };
  for (ui::Edit* e : {&EditL, &EditA, &EditB, &EditC}) dlugosc(e);
  for (ui::Edit* e : {&EditPa, &EditPb, &EditPc})
    e->OnKeyPress = [this, e](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        if (e->Text() == "0") e->SetText("1");
        ButtonOK.SetFocus();
        return;
      }
      FiltrujZnakLiczby(true, false, k);
    };
  UpDownL.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaL(b); };
  UpDownA.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaOdcinka(EditA, b); };
  UpDownB.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaOdcinka(EditB, b); };
  UpDownC.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaOdcinka(EditC, b); };
  UpDownPa.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaPodzialu(EditPa, b); };
  UpDownPb.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaPodzialu(EditPb, b); };
  UpDownPc.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaPodzialu(EditPc, b); };

  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // The start hint of the family (its "Nie pokazuj" keeps it from opening
  // by itself) and the hint of the note.
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazPorade(e_, 0, "Belka prosta");
    ButtonOK.SetFocus();
  };
  PodlaczPorade(e_, SpeedButtonNotka, ButtonOK, "Notka");
  CheckBoxNotka.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
  if (okno) okno->PanelObrot.SetVisible(false);
  FormCreate();
}

void TFormStartBelki::FormCreate() {
  SetColor(KolorTlaOkien());
  Schemat(1, "10 m", "", "", "10", "", "");
}

void TFormStartBelki::FormActivate() {
  std::string notka;
  CzytajTekstRejestru(kKluczBelki, "Notka", notka);
  if (notka.empty()) notka = "0";
  CheckBoxNotka.SetChecked(notka > "0");
  if (!PoradaPokazana) {
    PoradaPokazana = true;
    PoradaStartowa(e_, "Belka prosta");
  }
}

int TFormStartBelki::LiczbaOdcinkow() const { return EditPc.Visible() ? 3 : EditPb.Visible() ? 2 : 1; }

void TFormStartBelki::Schemat(int odcinki, const char* a, const char* b, const char* c, const char* pa,
                              const char* pb, const char* pc) {
  auto pokaz = [](bool v, std::initializer_list<ui::Control*> k) {
    for (ui::Control* x : k) x->SetVisible(v);
  };
  pokaz(odcinki >= 2, {&LabelA, &EditA, &UpDownA, &LabelB, &EditB, &UpDownB, &LabelPb, &EditPb, &UpDownPb});
  pokaz(odcinki == 3, {&LabelC, &EditC, &UpDownC, &LabelPc, &EditPc, &UpDownPc});
  LabelPa.SetCaption(odcinki == 1 ? "Podział odc. L" : "Podział odc. a");
  EditL.SetText("10 m");
  if (odcinki == 1) {
    EditA.SetText("10 m");
  } else {
    EditA.SetText(a);
    EditB.SetText(b);
    EditC.SetText(c);
    EditPb.SetText(pb);
    EditPc.SetText(pc);
  }
  EditPa.SetText(pa);
  ButtonOK.SetFocus();
}

double TFormStartBelki::Wartosc(const ui::Edit& pole) const { return TekstNaLiczbe(e_.Liczby, pole.Text()); }

void TFormStartBelki::Pokaz(ui::Edit& pole, double metry) {
  pole.SetText(FormatujPole(e_.Liczby, 0, 4, 2, metry) + " m");
}

double TFormStartBelki::SumaOdcinkow() const {
  const int n = LiczbaOdcinkow();
  return Wartosc(EditA) + (n >= 2 ? Wartosc(EditB) : 0) + (n == 3 ? Wartosc(EditC) : 0);
}

void TFormStartBelki::EnterWDlugosci() {
  const int n = LiczbaOdcinkow();
  if (n == 1) return;
  const double L = Wartosc(EditL), s = SumaOdcinkow();
  if (n == 2) {
    if (s >= L) Pokaz(EditL, s);
    else Pokaz(EditB, L - Wartosc(EditA));
  } else {
    if (L <= s) Pokaz(EditL, s);
    else Pokaz(EditC, L - Wartosc(EditA) - Wartosc(EditB));
  }
}

void TFormStartBelki::EnterWOdcinku() { Pokaz(EditL, SumaOdcinkow()); }

void TFormStartBelki::StrzalkaL(ui::UDBtnType przycisk) {
  const int n = LiczbaOdcinkow();
  const double minimum = n == 1 ? 1.0 : SumaOdcinkow();
  const double L = std::max(Wartosc(EditL) + (przycisk == ui::btNext ? 1 : -1), minimum);
  Pokaz(EditL, L);
  if (n == 2) Pokaz(EditB, L - Wartosc(EditA));
  else if (n == 3) Pokaz(EditC, L - Wartosc(EditA) - Wartosc(EditB));
}

void TFormStartBelki::StrzalkaOdcinka(ui::Edit& pole, ui::UDBtnType przycisk) {
  Pokaz(pole, std::max(Wartosc(pole) + (przycisk == ui::btNext ? 1 : -1), 1.0));
  Pokaz(EditL, SumaOdcinkow());
}

void TFormStartBelki::StrzalkaPodzialu(ui::Edit& pole, ui::UDBtnType przycisk) {
  // A field holding no whole number steps from 1.
  const int n = Podzial(pole.Text());
  pole.SetText(std::to_string(std::max(n == 0 ? 1 : n + (przycisk == ui::btNext ? 1 : -1), 1)));
}

void TFormStartBelki::ButtonOKClick() {
  // Every division a whole number of at least 1, every length positive and
  // the segments within the beam: otherwise the dialog stays open and the
  // task is not touched.
  const int n = LiczbaOdcinkow();
  for (ui::Edit* p : {&EditPa, &EditPb, &EditPc}) {
    if (!p->Visible() || Podzial(p->Text()) >= 1) continue;
    KomunikatEdytora(e_, KomunikatUwaga, "Błędny podział odcinka: " + p->Text(),
                     "Podaj liczbę całkowitą nie mniejszą od 1");
    return;
  }
  const double L = Wartosc(EditL);
  bool dodatnie = L > 0;
  for (ui::Edit* p : {&EditA, &EditB, &EditC})
    if (p->Visible()) dodatnie = dodatnie && Wartosc(*p) > 0;
  if (!dodatnie) {
    KomunikatEdytora(e_, KomunikatUwaga, "Błędna długość", "Podaj długości większe od zera");
    return;
  }
  // The last node sits at L: the segments before the last must end short of it.
  const double przedOstatnim = n == 1 ? 0 : n == 2 ? Wartosc(EditA) : Wartosc(EditA) + Wartosc(EditB);
  if (n > 1 && przedOstatnim >= L - 1e-9) {
    KomunikatEdytora(e_, KomunikatUwaga, "Suma odcinków większa od długości belki", "Popraw długości");
    return;
  }
  static_cast<void>(ZapiszTekstRejestru(kKluczBelki, "Notka", CheckBoxNotka.Checked() ? "1" : "0"));  // a setting: a failed write keeps the stored one
  SetModalResult(ui::mrOk);
}

// ---------------------------------------------------------------- template

void UtworzBelkeZSzablonu(Edytor& e, TFormDane& okno) {
  // 1.
  okno.PrzerwanyStart = false;
  okno.ZapiszJako.SetVisible(false);
  TFormStartBelki d(e, &okno);
  if (d.ShowModal() != ui::mrOk) {
    okno.PrzerwanyStart = true;
    return;
  }
  TNaglowekZadania& h = e.Naglowek();
  enum Grupa { Rowna, Dwa, Trzy };
  struct Opis {
    ui::SpeedButton* b;
    Grupa grupa;
    const char* tytul;
  };
  const Opis opisy[] = {{&d.SpeedButtonB1, Rowna, "Belka prosta L = "},
                        {&d.SpeedButtonB2, Dwa, "Belka z wysięgnikiem L/a = "},
                        {&d.SpeedButtonB3, Trzy, "Belka z wysięgnikami L/a/c = "},
                        {&d.SpeedButtonB4, Dwa, "Belka dwuprzęsłowa L/a/b = "},
                        {&d.SpeedButtonB5, Trzy, "Belka trójprzęsłowa L/a/b/c = "},
                        {&d.SpeedButtonW1, Rowna, "Wspornik L = "},
                        {&d.SpeedButtonW2, Dwa, "Wspornik z przegubem L/a = "},
                        {&d.SpeedButtonW3, Trzy, "Wspornik z przegubem i wysięgiem L/a/c = "},
                        {&d.SpeedButtonW4, Rowna, "Belka obustronnie utwierdzona L = "},
                        {&d.SpeedButtonD, Rowna, "Belka prosta L = "}};
  const Opis* o = &opisy[0];
  for (const Opis& x : opisy)
    if (x.b->Down()) o = &x;
  const ui::SpeedButton* s = o->b;
  // 2. The title from the texts as typed.
  const std::string L_ = d.EditL.Text(), a_ = d.EditA.Text(), b_ = d.EditB.Text(), c_ = d.EditC.Text();
  std::string tytul = o->tytul + L_;
  if (s == &d.SpeedButtonB2 || s == &d.SpeedButtonW2) tytul += "/" + a_;
  else if (s == &d.SpeedButtonB3 || s == &d.SpeedButtonW3) tytul += "/" + a_ + "/" + c_;
  else if (s == &d.SpeedButtonB4) tytul += "/" + a_ + "/" + b_;
  else if (s == &d.SpeedButtonB5) tytul += "/" + a_ + "/" + b_ + "/" + c_;
  h.Temat.Ustaw(tytul);
  // 3. Counts and nodes.
  const double L = TekstNaLiczbe(e.Liczby, L_), a = TekstNaLiczbe(e.Liczby, a_), b = TekstNaLiczbe(e.Liczby, b_), c = TekstNaLiczbe(e.Liczby, c_);
  const int na = Podzial(d.EditPa.Text());
  const int nb = d.EditPb.Visible() ? Podzial(d.EditPb.Text()) : 0;
  const int nc = d.EditPc.Visible() ? Podzial(d.EditPc.Text()) : 0;
  const int m = na + nb + nc, n = m + 1;
  h.LiczbaPretow = m;
  h.LiczbaWezlow = n;
  e.WspolrzedneWezlow.assign(n, TWezel{});
  // 4.
  std::vector<double> x(n + 1, 0.0);
  if (o->grupa == Rowna) {
    for (int i = 1; i <= n; ++i) x[i] = L * (i - 1) / m;
  } else {
    for (int i = 1; i <= na; ++i) x[i] = a * (i - 1) / na;
    const int konB = o->grupa == Dwa ? nb + 1 : nb;
    for (int i = 1; i <= konB; ++i) x[na + i] = a + b * (i - 1) / nb;
    if (o->grupa == Trzy)
      for (int i = 1; i <= nc + 1; ++i) x[na + nb + i] = a + b + c * (i - 1) / nc;
  }
  x[n] = L;
  for (int i = 1; i <= n; ++i) e.WspolrzedneWezlow[i - 1].x = x[i];
  // 5.
  ZapiszWezly(e);
  e.UzyteWezly.assign(n + 1, 1);
  e.WidoczneWezly.assign(n + 1, 1);
  // 6. The XY view.
  UstawKierunekWidoku(e, false, 3);
  // 7. Bars along +Y axis code.
  e.ElementyPretowe.assign(m, TPret{});
  for (int i = 1; i <= m; ++i) {
    TPret& p = e.ElementyPretowe[i - 1];
    p.Wezel1 = i;
    p.Wezel2 = i + 1;
    p.KodOsi = 2;
  }
  e.WidocznePrety.assign(m, 1);
  // 8-11. Supports and the hinge.
  if (s != &d.SpeedButtonD) {
    std::vector<TTypPodpory> typy;
    std::vector<TPodpora> podpory;
    const TTypPodpory Y = TypPodpory("Sztywna Y", {UY}), XY = TypPodpory("Sztywna X/Y", {UX, UY}),
                      XYXx = TypPodpory("Sztywna X/Y/Xx", {UX, UY, RZ});
    if (s == &d.SpeedButtonW1 || s == &d.SpeedButtonW4) {
      typy = {XYXx};
      podpory = {Podpora(1, 1, {UX, UY, RZ})};
      if (s == &d.SpeedButtonW4) podpory.push_back(Podpora(n, 1, {UX, UY, RZ}));
    } else if (s == &d.SpeedButtonW2 || s == &d.SpeedButtonW3) {
      typy = {Y, XYXx};
      podpory = {Podpora(1, 2, {UX, UY, RZ}), Podpora(s == &d.SpeedButtonW2 ? n : na + nb + 1, 1, {UY})};
    } else {
      typy = {Y, XY};
      if (s == &d.SpeedButtonB1) podpory = {Podpora(1, 2, {UX, UY}), Podpora(n, 1, {UY})};
      else if (s == &d.SpeedButtonB2) podpory = {Podpora(1, 2, {UX, UY}), Podpora(na + 1, 1, {UY})};
      else if (s == &d.SpeedButtonB3) podpory = {Podpora(na + 1, 2, {UX, UY}), Podpora(na + nb + 1, 1, {UY})};
      else if (s == &d.SpeedButtonB4)
        podpory = {Podpora(1, 2, {UX, UY}), Podpora(na + 1, 1, {UY}), Podpora(n, 1, {UY})};
      else
        podpory = {Podpora(1, 2, {UX, UY}), Podpora(na + 1, 1, {UY}), Podpora(na + nb + 1, 1, {UY}),
                   Podpora(n, 1, {UY})};
    }
    static_cast<void>(ZapisUdany(e, e.Pliki().TYP, e.Pliki().TYP.ZapiszWszystkie(typy)));  // its message is shown
    static_cast<void>(ZapisUdany(e, e.Pliki().POD, e.Pliki().POD.ZapiszWszystkie(podpory)));  // its message is shown
    e.PodporyWezlow = podpory;
    h.LiczbaPodpor = static_cast<std::int32_t>(podpory.size());
    okno.PokazIkonyPodpor.SetChecked(true);
    if (s == &d.SpeedButtonW2 || s == &d.SpeedButtonW3) {
      TTypPrzegubu t{};
      t.Rodzaj = TRodzajPrzegubu::Belkowy;
      t.Zwolnione[5] = 1;
      static_cast<void>(ZapisUdany(e, e.Pliki().TYG, e.Pliki().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{t})));  // its message is shown
      e.ElementyPretowe[na - 1].Koniec2 = 1;
      h.PokazPrzeguby = 1;
    }
  }
  // 12.
  h.ModelZmieniony = 1;
  ZapiszPrety(e);
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
  // 13.
  okno.PokazPrzyciskiGlowne(true);
  okno.UstawZakresOpcji();
  okno.KoniecTrybuEdycji(true, true);
  okno.PokazPasekStanu();
  OdswiezSzkic(e);
  okno.Przerysuj();
}

}  // namespace qd6::edytor

namespace qd6::edytor {

bool TFormDane::NowyModel(Edytor& e) {
  const TypModeluZadania typ = e.TypModelu();
  if (typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::Krata3D || typ == TypModeluZadania::RamaPlaska ||
      typ == TypModeluZadania::Ruszt || typ == TypModeluZadania::Rama3D)
    return NowyModelRamy(e);
  if (typ == TypModeluZadania::Tarcza) return NowyModelTarczy(e);
  if (typ == TypModeluZadania::Plyta) return NowyModelPlyty(e);
  if (typ == TypModeluZadania::Powloka) return NowyModelPowloki(e);
  Druciany.SetChecked(true);
  UtworzBelkeZSzablonu(e, *this);
  return true;
}

namespace {

// The three-span scheme: every length and division shown.
const ui::FormRegistration kRejestracjaStartuBelki{"Tobrin6", "TFormStartBelki", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    auto f = std::make_unique<TFormStartBelki>(e);
    f->SpeedButtonB5.Click();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
