#include "editor/okno/nowy/zmiana_typu.h"
#include "common/liczby_pola.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "common/typ_modelu.h"
#include "editor/cofanie.h"
#include "editor/edycja/uklady_wezlowe.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/siatka/osiowa_symetria.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"
#include "editor/stopnie_swobody.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

const char* NazwaTypu(int typ) {
  switch (typ) {
    case 1: return "KRATA 2D";
    case 2: return "KRATA 3D";
    case 4: return "RAMA 2D";
    case 5: return "RUSZT";
    case 6: return "RAMA 3D";
    default: return "";
  }
}

template <class TZmianaTypu>
std::vector<TZmianaTypu> RekordyZmianaTypu(const PlikZadania& p) {
  std::vector<TZmianaTypu> v;
  if (p.Istnieje() && p.CzytajWszystkie(v) != StanPliku::Ok) v.clear();
  return v;
}

void UsunPlik(const Edytor& e, const PlikZadania& p) {
  if (p.Istnieje()) static_cast<void>(ZapisUdany(e, p, p.Usun()));  // its message is shown
}

}  // namespace

// ------------------------------------------------------------ bar models

TFormZmienTypR::TFormZmienTypR(Edytor& e, int typ) : Form("TFormZmienTypR"), e_(e) {
  SetCaption(std::string("Model: ") + NazwaTypu(typ));
  SetBorderStyle(ui::bsDialog);
  GroupBoxZmien.SetCaption(" zmień na ");
  struct Przycisk {
    ui::RadioButton* r;
    const char* napis;
  };
  const Przycisk przyciski[] = {{&RadioButtonK2D, "Krata 2D"}, {&RadioButtonK3D, "Krata 3D"},
                                {&RadioButtonR2D, "Rama 2D"},  {&RadioButtonRu, "Ruszt"},
                                {&RadioButtonR3D, "Rama 3D"},  {&RadioButtonO3D, "Obiekt3D"}};
  for (int i = 0; i < 6; ++i) {
    przyciski[i].r->SetCaption(przyciski[i].napis);
    przyciski[i].r->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  // What each type hides and checks first.
  auto ukryj = [](std::initializer_list<ui::RadioButton*> l) {
    for (ui::RadioButton* r : l) r->SetVisible(false);
  };
  switch (typ) {
    case 1: ukryj({&RadioButtonK2D}), RadioButtonR2D.SetChecked(true); break;
    case 2: ukryj({&RadioButtonK2D, &RadioButtonK3D, &RadioButtonR2D, &RadioButtonRu}), RadioButtonR3D.SetChecked(true); break;
    case 4: ukryj({&RadioButtonR2D}), RadioButtonR3D.SetChecked(true); break;
    case 5: ukryj({&RadioButtonRu}), RadioButtonR3D.SetChecked(true); break;
    case 6: ukryj({&RadioButtonK2D, &RadioButtonR2D, &RadioButtonRu, &RadioButtonR3D}), RadioButtonK3D.SetChecked(true); break;
    default: break;
  }
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Zmiana modelu");
  ui::Describe(*this, {ui::Group(GroupBoxZmien, {&RadioButtonK2D, &RadioButtonK3D, &RadioButtonR2D, &RadioButtonRu,
                                                 &RadioButtonR3D, &RadioButtonO3D}),
                       ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});
  OnActivate = [raz = false, this](ui::Component*) mutable {
    // Closing the hint activates the dialog again: once is enough.
    if (!raz) {
      raz = true;
      Sufler(e_, "Zmiana modelu");
    }
  };
  SetColor(KolorTlaOkien());
}

int TFormZmienTypR::Wybor() const {
  if (RadioButtonK2D.Checked()) return 1;
  if (RadioButtonK3D.Checked()) return 2;
  if (RadioButtonR2D.Checked()) return 4;
  if (RadioButtonRu.Checked()) return 5;
  if (RadioButtonR3D.Checked()) return 6;
  if (RadioButtonO3D.Checked()) return 10;
  return 0;
}

void ZmienTypPretow(Edytor& e, int wybor) {
  TNaglowekZadania& h = e.Naglowek();
  const int typ = h.TypModelu;
  auto bezPodpor = [&] {
    UsunPlik(e, e.Pliki().TYP);
    UsunPlik(e, e.Pliki().POD);
    e.PodporyWezlow.clear();
    h.LiczbaPodpor = 0;
  };
  auto bezPrzegubow = [&] {
    for (TPret& p : e.ElementyPretowe) p.Koniec1 = p.Koniec2 = 0;
    UsunPlik(e, e.Pliki().TYG);
  };
  auto naTyp = [&](int t) { h.TypModelu = static_cast<std::uint8_t>(t); };
  if (typ == 1) {
    if (wybor == 2) naTyp(2);
    else if (wybor == 4 || wybor == 6) naTyp(wybor), UstawOsiePretow(e);
    else if (wybor == 5) naTyp(5), bezPodpor();
  } else if (typ == 2) {
    naTyp(6), UstawOsiePretow(e);
  } else if (typ == 4 || typ == 5) {
    if (wybor == 1 || wybor == 2) {
      naTyp(wybor), bezPrzegubow();
    } else if (typ == 4 && wybor == 5) {
      // A plane frame's beam and a grillage's both have y' vertical (the
      // frame's plane axes or code +Z, the grillage's +Z) and bend about z':
      // the sections keep their turn, so a beam keeps its bending stiffness.
      naTyp(5);
      bezPodpor();
    } else if (typ == 5 && wybor == 4) {
      naTyp(4);
    } else if (wybor == 6) {
      naTyp(6), UstawOsiePretow(e);
    } else if (wybor == 10) {
      naTyp(10), h.PretyIPowloki = 1, UstawOsiePretow(e);
    }
  } else if (typ == 6) {
    if (wybor == 2) {
      naTyp(2);
      e.WektoryKIE.clear();
      for (TPret& p : e.ElementyPretowe) p.WektorKIE = p.WektorKIZ = 0;
    } else if (wybor == 10) {
      naTyp(10), h.PretyIPowloki = 1;
      for (const TSchematObciazen& w : RekordyZmianaTypu<TSchematObciazen>(e.Pliki().WAR))
        if (w.SilyRuchome || w.SilyPolowe) h.ElementyObcRuchomych = 1;
    }
  }
  if (h.TypModelu != typ) h.ModelZmieniony = 1;
  ZapiszPrety(e);
  ZapiszWezly(e);
  ZapiszNaglowekZadania(e);
}

// ----------------------------------------------------- plane-element models

TFormZmienTypP::TFormZmienTypP(Edytor& e) : Form("TFormZmienTypP"), e_(e) {
  SetCaption("Zmiana typu modelu");
  SetBorderStyle(ui::bsDialog);
  GroupBoxModel.SetCaption(" Model ");
  struct Przycisk {
    ui::RadioButton* r;
    const char* napis;
  };
  const Przycisk modele[] = {{&RadioButtonOS, "Osiowa Symetria"}, {&RadioButtonPSO, "Tarcza PSO"},
                             {&RadioButtonPSN, "Tarcza PSN"},     {&RadioButtonPlyta, "Płyta"},
                             {&RadioButtonO3D, "Obiekt3D"}};
  for (int i = 0; i < 5; ++i) {
    modele[i].r->SetCaption(modele[i].napis);
    ui::RadioButton* r = modele[i].r;
    r->OnClick = [this, r](ui::Component*) {
      CheckBoxSiatka.SetChecked(r == &RadioButtonOS);
      CheckBoxSiatka.SetEnabled(r != &RadioButtonOS);
      if (r != &RadioButtonPlyta || e_.Naglowek().TypModelu == TypModeluZadania::Plyta) RodzajePlyty();
      ButtonOK.SetFocus();
    };
  }
  CheckBoxSiatka.SetCaption("Tylko siatka");
  CheckBoxSiatka.OnClick = [this](ui::Component*) { PokazRodzaj(); };
  GroupBoxPlyta.SetCaption(" Płyta ");
  const Przycisk rodzaje[] = {{&RadioButtonZw, "Zwykła"}, {&RadioButtonGz, "Ortotropowa"},
                              {&RadioButtonFil, "Typu Filigran"}, {&RadioButtonFund, "Fundament"}};
  for (int i = 0; i < 4; ++i) {
    rodzaje[i].r->SetCaption(rodzaje[i].napis);
    rodzaje[i].r->OnClick = [this](ui::Component*) { PokazRodzaj(); };
  }
  LabelSztyw1.SetCaption("Redukcja");
  LabelSztyw2.SetCaption("grubości");
  LabelFili1.SetCaption("Grubość");
  LabelFili2.SetCaption("prefabrykatu");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  EditSztyw.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    LabelEnter.SetVisible(true);
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      EditSztyw.SetText(FormatujLiczbe(e_.Liczby, 1, std::clamp(TekstNaLiczbe(e_.Liczby, EditSztyw.Text()), 0.1, 0.9)));
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
  };
  UpDownSztyw.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = TekstNaLiczbe(e_.Liczby, EditSztyw.Text()) + (b == ui::btNext ? 0.1 : -0.1);
    EditSztyw.SetText(FormatujLiczbe(e_.Liczby, 1, std::clamp(v, 0.1, 0.9)));
  };
  EditFili.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    LabelEnter.SetVisible(true);
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      EditFili.SetText(FormatujPole(e_.Liczby, 0, 4, 2, TekstNaLiczbe(e_.Liczby, EditFili.Text())) + " m");
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
  };
  UpDownFili.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(e_.Liczby, EditFili.Text()) + (b == ui::btNext ? 0.01 : -0.01);
    if (v < 0) v = 0.1;
    EditFili.SetText(FormatujPole(e_.Liczby, 0, 4, 2, v) + " m");
  };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamiana modelu");
  ButtonOK.OnClick = [this](ui::Component*) { Zatwierdz(); };
  // The models at the left, the plate's kinds at the right with the
  // reduction of a foundation or the precast slab of a composite floor in
  // one place under them.
  const auto dwa = [](ui::Label& a, ui::Label& b) { return ui::Column{&a, &b}.Gap(0); };
  ui::Describe(
      *this,
      {ui::Row{ui::Group(GroupBoxModel, {&RadioButtonOS, &RadioButtonPSO, &RadioButtonPSN, &RadioButtonPlyta, &RadioButtonO3D,
                                         &CheckBoxSiatka}),
               ui::Group(GroupBoxPlyta,
                         {&RadioButtonZw, &RadioButtonGz, &RadioButtonFil, &RadioButtonFund,
                          ui::Stack{ui::Row{dwa(LabelSztyw1, LabelSztyw2), ui::Spin(EditSztyw, UpDownSztyw, 7)},
                                    ui::Row{dwa(LabelFili1, LabelFili2), ui::Spin(EditFili, UpDownFili, 7)}}})},
       ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});
  OnActivate = [this](ui::Component*) { FormActivate(); };
  SetColor(KolorTlaOkien());
}

void TFormZmienTypP::FormActivate() {
  // A message closing activates the dialog again: the choice stays.
  if (aktywowany_) return;
  aktywowany_ = true;
  Sufler(e_, "Zmiana modelu");
  const TNaglowekZadania& h = e_.Naglowek();
  if (h.TypModelu == TypModeluZadania::OsiowaSymetria) RadioButtonOS.SetChecked(true);
  else if (h.TypModelu == TypModeluZadania::Tarcza) (h.TarczaPSO ? RadioButtonPSO : RadioButtonPSN).SetChecked(true);
  else if (h.TypModelu == TypModeluZadania::Plyta) RadioButtonPlyta.SetChecked(true);
  RodzajePlyty();
  ButtonOK.SetFocus();
}

void TFormZmienTypP::RodzajePlyty() {
  const bool plyta = RadioButtonPlyta.Checked();
  for (ui::RadioButton* r : {&RadioButtonZw, &RadioButtonGz, &RadioButtonFil, &RadioButtonFund}) r->SetEnabled(plyta);
  const int k = e_.Naglowek().RodzajPlyty;
  (k == 1 ? RadioButtonGz : k == 2 ? RadioButtonFil : k == 3 ? RadioButtonFund : RadioButtonZw).SetChecked(true);
  PokazRodzaj();
}

void TFormZmienTypP::PokazRodzaj() {
  const bool fund = RadioButtonFund.Checked() && !CheckBoxSiatka.Checked();
  const bool fili = RadioButtonFil.Checked() && !CheckBoxSiatka.Checked();
  for (ui::Control* c : {static_cast<ui::Control*>(&LabelSztyw1), static_cast<ui::Control*>(&LabelSztyw2),
                         static_cast<ui::Control*>(&EditSztyw), static_cast<ui::Control*>(&UpDownSztyw)})
    c->SetVisible(fund);
  for (ui::Control* c : {static_cast<ui::Control*>(&LabelFili1), static_cast<ui::Control*>(&LabelFili2),
                         static_cast<ui::Control*>(&EditFili), static_cast<ui::Control*>(&UpDownFili)})
    c->SetVisible(fili);
  const TNaglowekZadania& h = e_.Naglowek();
  if (fund) EditSztyw.SetText(h.RedukcjaSztywnosci != 0 ? FormatujLiczbe(e_.Liczby, 1, h.RedukcjaSztywnosci / 10.0) : "0,7");
  if (fili) {
    std::vector<TGrubosc> g = RekordyZmianaTypu<TGrubosc>(e_.Pliki().GRU);
    const double p = g.empty() ? 0 : g[0].Wartosc32;
    EditFili.SetText(p > 0 ? FormatujPole(e_.Liczby, 0, 4, 2, p) + " m" : "0,05 m");
  }
}

int TFormZmienTypP::Wybor() const {
  if (RadioButtonOS.Checked()) return 7;
  if (RadioButtonPSO.Checked() || RadioButtonPSN.Checked()) return 8;
  if (RadioButtonPlyta.Checked()) return 9;
  if (RadioButtonO3D.Checked()) return 10;
  return 0;
}

int TFormZmienTypP::RodzajPlyty() const {
  return RadioButtonGz.Checked() ? 1 : RadioButtonFil.Checked() ? 2 : RadioButtonFund.Checked() ? 3 : 0;
}

void TFormZmienTypP::Zatwierdz() {
  const TNaglowekZadania& h = e_.Naglowek();
  const int t = h.TypModelu;
  auto informacja = [this](const std::string& a, const std::string& b = "") { KomunikatEdytora(e_, KomunikatInformacja, a, b); };
  auto pytanie = [this](const std::string& a, const std::string& b = "") {
    SetModalResult(KomunikatEdytora(e_, KomunikatPytanie, a, b, "Tak", "Nie") ? ui::mrOk : ui::mrAbort);
  };
  if (RadioButtonOS.Checked()) {
    if (t == 7) return informacja("Zadanie jest", "w Osiowej Symetrii");
    return pytanie("Zamienić model na", "Osiową symetrię?");
  }
  if (RadioButtonPSO.Checked()) {
    if (t == 8 && h.TarczaPSO) return informacja("Zadanie jest", "w Płaskim Stanie Odkształcenia");
    return pytanie("Zamienić model na Tarczę", "w Płaskim Stanie Odkształcenia?");
  }
  if (RadioButtonPSN.Checked()) {
    if (t == 8 && !h.TarczaPSO) return informacja("Zadanie jest", "w Płaskim Stanie Naprężenia");
    return pytanie("Zamienić model na Tarczę", "w Płaskim Stanie Naprężenia?");
  }
  if (RadioButtonO3D.Checked()) {
    if (t == 10) return informacja("Model jest Obiektem3D");
    return pytanie("Zamienić model na", "Obiekt3D?");
  }
  if (!RadioButtonPlyta.Checked()) return;
  if (t != 9) return pytanie("Zamienić model na Płytę?", "Izotropową");
  const int k = h.RodzajPlyty;
  switch (RodzajPlyty()) {
    case 0:
      if (k == 0) return informacja("Zadanie jest zwykłą płytą", "Izotropową");
      return pytanie("Zamienić na zwykłą płytę?");
    case 1:
      if (k == 1) return informacja("Zadanie jest płytą ortotropową");
      return pytanie("Zamienić na płytę ortotropową?");
    case 2:
      return pytanie(k == 2 ? "Zmienić grubość prefabrykatu?" : "Zamienić na płytę typu Filigran?");
    default:
      if (k == 3) return pytanie("Zmienić sztywność płyty fundamentowej?");
      if (std::fabs(TekstNaLiczbe(e_.Liczby, EditSztyw.Text()) - 1) >= e_.Liczby.LiczbaMinimalna)
        return pytanie("Zamienić na płytę fundamentową?");
      KomunikatEdytora(e_, KomunikatUwaga, "Zmiana grubości musi być różna od 1,0", "");
      EditSztyw.SetText(FormatujLiczbe(e_.Liczby, 1, 0.9));
      EditSztyw.SetFocus();
      return;
  }
}

namespace {

// The column and wall supports under a plate become elastic supports of
// their members' stiffness in a wall or 3-D object (k E I / h³ across, E A / h
// along, kN/mm with E in MPa and the sizes in metres).
void PodporyZeSlupowIScian(Edytor& e, int nowyTyp) {
  if (!e.Pliki().POD.Istnieje()) return;
  const auto stare = RekordyZmianaTypu<TTypPodpory>(e.Pliki().TYP);
  const auto& w = e.WspolrzedneWezlow;
  std::vector<TTypPodpory> nowe;
  bool gornySlup = false, gornaSciana = false, fundament = false, uklady = false;
  auto liczba = [&e](double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); };
  for (TPodpora& p : e.PodporyWezlow) {
    TTypPodpory n{};
    const TTypPodpory* s = p.Typ >= 1 && p.Typ <= stare.size() ? &stare[p.Typ - 1] : nullptr;
    if (s && (s->Rodzaj == TRodzajPodpory::Sztywna || s->Rodzaj == TRodzajPodpory::Podatna)) n = *s;
    if (s && SlupLubSciana(s->Rodzaj) && s->DolnaWysokosc > 0) {
      const double E = s->DolnyModul, h = s->DolnaWysokosc, h3 = h * h * h;
      const double k = s->DolnyPrzegubGora || s->DolnyPrzegubDol ? 3 : 12;
      n.Rodzaj = TRodzajPodpory::Podatna;
      std::string nazwa;
      if (s->Rodzaj == TRodzajPodpory::Slup) {
        const double a = s->DolnyWymiarX, b = s->DolnyWymiarY;
        const double I1 = s->DolnyOkragly ? std::numbers::pi * E * a * a * a * a / 64 : E * a * a * a * b / 12;
        const double I2 = s->DolnyOkragly ? I1 : E * b * b * b * a / 12;
        const double A = s->DolnyOkragly ? std::numbers::pi * E * a * a / 4 : E * a * b;
        n.Stopnie[0] = n.Stopnie[1] = 1;
        n.Sztywnosci[0] = static_cast<float>(k * I1 / h3);
        n.Sztywnosci[1] = static_cast<float>(k * I2 / h3);
        nazwa = "Ze słupa: " + liczba(n.Sztywnosci[0]) + "/" + liczba(n.Sztywnosci[1]);
        if (nowyTyp == 10) {
          n.Stopnie[2] = 1;
          n.Sztywnosci[2] = static_cast<float>(A / h);
          nazwa += "/" + liczba(n.Sztywnosci[2]);
        }
        if (p.Typ2) gornySlup = true;
      } else {
        auto odl = [&](std::int32_t m) {
          if (m <= 0 || m > static_cast<std::int32_t>(w.size()) || p.Wezel < 1) return 0.0;
          const TWezel& a = w[p.Wezel - 1];
          const TWezel& b = w[m - 1];
          return std::hypot(a.x - b.x, a.y - b.y);
        };
        const double L = odl(p.Wezly[0]) + odl(p.Wezly[1]), t = s->DolnyWymiarX;
        const double I = E * t * t * t * L / 12, A = E * t * L / 2;
        n.Stopnie[1] = 1;
        n.Sztywnosci[1] = static_cast<float>(k * I / h3);
        nazwa = "Ze ściany: " + liczba(n.Sztywnosci[1]);
        if (nowyTyp == 10) {
          n.Stopnie[2] = 1;
          n.Sztywnosci[2] = static_cast<float>(A / h);
          nazwa += "/" + liczba(n.Sztywnosci[2]);
        }
        if (p.Typ2) gornaSciana = true;
      }
      n.Nazwa.Ustaw((nazwa + " kN/mm").substr(0, 35));
    }
    if (s && SlupLubSciana(s->Rodzaj) && s->ModulC > 0) fundament = true;
    // The first equal type made so far serves.
    std::size_t nr = 0;
    for (; nr < nowe.size(); ++nr) {
      const TTypPodpory& q = nowe[nr];
      bool rowne = q.Rodzaj == n.Rodzaj && std::equal(q.Stopnie, q.Stopnie + 3, n.Stopnie);
      for (int c = 0; c < 3 && rowne; ++c)
        if (n.Sztywnosci[c] > 0) rowne = std::fabs(q.Sztywnosci[c] - n.Sztywnosci[c]) / n.Sztywnosci[c] < 0.05;
      if (rowne) break;
    }
    if (nr == nowe.size()) nowe.push_back(n);
    // A support on a line support kept its direction in the record; the
    // elastic support keeps it as a node system turned by that angle.
    if (p.Scienna && p.Kat != 0) {
      TUkladWezla u{};
      u.Wezel = p.Wezel;
      u.Rodzaj = RodzajUkladuWezla::Katy;
      u.KatZ = p.Kat;
      e.UkladyWezlowZadania.push_back(u);
      uklady = true;
    }
    std::fill(std::begin(p.Wezly), std::end(p.Wezly), 0);
    p.Typ = static_cast<std::uint8_t>(nr + 1);
    p.Typ2 = p.Scienna = 0;
    p.Kat = 0;
    std::copy(n.Stopnie, n.Stopnie + 6, p.Stopnie);
  }
  PrzepiszPodpory(e);
  static_cast<void>(ZapisUdany(e, e.Pliki().TYP, e.Pliki().TYP.ZapiszWszystkie(nowe)));  // its message is shown
  if (uklady) static_cast<void>(ZapiszUkladyWezlowe(e));  // its message is shown
  // A support with a second type carried a column or wall above the plate
  // too: only the one below is a spring now.
  if (gornySlup) KomunikatEdytora(e, KomunikatInformacja, "Uwzględniono tylko dolny słup", "");
  if (gornaSciana) KomunikatEdytora(e, KomunikatInformacja, "Uwzględniono tylko dolną ścianę", "");
  if (fundament) KomunikatEdytora(e, KomunikatInformacja, "Pominięto sztywność fundamentu", "");
}

// Whether the model may become the type chosen; the refusal's message
// otherwise.
bool ZmianaTypuDozwolona(Edytor& e, const ZmianaTypuPlaskiego& z) {
  const TNaglowekZadania& h = e.Naglowek();
  const int stary = h.TypModelu;
  // A 3-D object of bars only has nothing a plane model could keep; a wall
  // or axisymmetric model holds no bars.
  std::int32_t plaskie = 0, prety = 0;
  for (const TElementPlaski& el : e.ElementyPlaskie) plaskie += el.Wezly[0] > 0;
  for (const TPret& p : e.ElementyPretowe) prety += p.Wezel1 > 0;
  if (z.typ != 10 && plaskie == 0) {
    KomunikatEdytora(e, KomunikatBlad, "Model nie zawiera elementów płaskich", "Zmiana typu zostawiłaby pusty model");
    return false;
  }
  if ((z.typ == 7 || z.typ == 8) && prety > 0) {
    KomunikatEdytora(e, KomunikatBlad, "Model zawiera pręty", "Tarcza nie może mieć prętów");
    return false;
  }
  // The radius and the height of an axisymmetric model are x and y: a model
  // off the XY plane (a shell built of walls lies in XZ) has no meaning there.
  if (z.typ == 7 && stary != 7) {
    const double tol = std::max<double>(h.Odchylka, 1e-6);
    for (std::int32_t i = 0; i < e.LiczbaWezlow() && i < static_cast<std::int32_t>(e.WspolrzedneWezlow.size()); ++i)
      if (std::fabs(e.WspolrzedneWezlow[i].z) > tol) {
        KomunikatEdytora(e, KomunikatBlad, "Zamiana na Osiową symetrię", "wymaga modelu w płaszczyźnie XY");
        return false;
      }
  }
  return true;
}

// Into a wall: its elements plane-stress, or plane-strain with a thickness
// of 1 m.
void NaTarcze(Edytor& e, const ZmianaTypuPlaskiego& z) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  h.TypModelu = 8;
  h.TarczaPSO = z.pso ? 1 : 0;
  for (TElementPlaski& el : e.ElementyPlaskie) {
    el.Znacznik = z.pso ? 100 : 0;
    if (z.pso) el.Grubosc = 1, el.Grubosc2 = 0;
  }
  if (z.pso) {
    TGrubosc g{};
    g.h = 1.0;
    static_cast<void>(ZapisUdany(e, pl.GRU, pl.GRU.ZapiszWszystkie(std::vector<TGrubosc>{g})));  // its message is shown
    e.LiczbaGrubosci = 1;
  } else {
    KomunikatEdytora(e, KomunikatUwaga, "Zadaj grubości tarczy", "");
  }
  ZapiszPlaskie(e);
}

// Into a shell: the load types a shell reads differently are turned, the
// line moments (which it cannot take) reported, and a plate's subgrade
// given its shell value.
void NaPowloke(Edytor& e, int stary) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  h.TylkoTarcza = 0;
  auto tyc = RekordyZmianaTypu<TTypObcCiaglego>(pl.TYC);
  if (!tyc.empty()) {
    for (TTypObcCiaglego& t : tyc)
      if (t.Rodzaj == TRodzajObcCiaglego::rcCiezar) t.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
    static_cast<void>(ZapisUdany(e, pl.TYC, pl.TYC.ZapiszWszystkie(tyc)));  // its message is shown
  }
  bool momenty = false;
  auto tyl = RekordyZmianaTypu<TTypLinii>(pl.TYL);
  if (!tyl.empty()) {
    for (TTypLinii& t : tyl)
      if (t.Rodzaj == TRodzajLinii::rlLiniowe) {
        t.Rodzaj = TRodzajLinii::rlCiezar;
        momenty = momenty || std::any_of(t.PoczatekMomentu, t.PoczatekMomentu + 3, [](float v) { return v != 0; }) ||
                  std::any_of(t.KoniecMomentu, t.KoniecMomentu + 3, [](float v) { return v != 0; });
      }
    static_cast<void>(ZapisUdany(e, pl.TYL, pl.TYL.ZapiszWszystkie(tyl)));  // its message is shown
  }
  auto tgr = RekordyZmianaTypu<TPodloze>(pl.TGR);
  if (!tgr.empty() && stary == 9) {
    for (TPodloze& t : tgr)
      if (t.Numer == 1) t.Wartosc64 = 1.0f;
    static_cast<void>(ZapisUdany(e, pl.TGR, pl.TGR.ZapiszWszystkie(tgr)));  // its message is shown
  }
  h.TypModelu = 10;
  if (momenty) KomunikatEdytora(e, KomunikatUwaga, "Momenty liniowe będą pominięte", "");
}

// A plate that stays a plate: its thicknesses to the chosen kind.
void ZmienRodzajPlyty(Edytor& e, const ZmianaTypuPlaskiego& z) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  auto g = RekordyZmianaTypu<TGrubosc>(pl.GRU);
  if (g.empty())
    for (int i = 1; i <= e.LiczbaGrubosci; ++i) g.push_back(TGrubosc{i / 10.0, 0, 0, 0, 0, 0});
  h.RedukcjaSztywnosci = 0;
  h.RodzajPlyty = static_cast<std::uint8_t>(z.rodzajPlyty);
  auto sprawdz = [&e] { KomunikatEdytora(e, KomunikatInformacja, "Sprawdź grubości", "Opcja Edycja w menu Grubości"); };
  if (z.rodzajPlyty == 0) {
    h.LiczbaElementowPSO = 0;
    for (TGrubosc& r : g) {
      if (r.h == 0) r.h = r.T;
      if (r.h == 0) r.h = 0.2;
      r.T = r.Y = r.C = r.Wartosc32 = 0;
    }
    for (TElementPlaski& el : e.ElementyPlaskie) el.WartoscZnacznika = 0;
    static_cast<void>(ZapisUdany(e, pl.GRU, pl.GRU.ZapiszWszystkie(g)));  // its message is shown
    UsunPlik(e, pl.GRW);
    ZapiszPlaskie(e);
    sprawdz();
  } else if (z.rodzajPlyty == 1) {
    std::vector<TGruboscZebrowana> grw;
    for (std::size_t n = 0; n < g.size(); ++n) {
      const double TZmianaTypu = g[n].h != 0 ? g[n].h : 0.2;
      g[n] = TGrubosc{0, TZmianaTypu, TZmianaTypu, TZmianaTypu, 0, g[n].Zarezerwowane40};
      TGruboscZebrowana r{};
      r.Grupa = static_cast<std::int32_t>(n + 1);
      r.WloknaX[0] = r.WloknaX[1] = r.WloknaY[0] = r.WloknaY[1] = TZmianaTypu / 2;
      grw.push_back(r);
    }
    for (TElementPlaski& el : e.ElementyPlaskie) el.WartoscZnacznika = 0;
    static_cast<void>(ZapisUdany(e, pl.GRU, pl.GRU.ZapiszWszystkie(g)));  // its message is shown
    static_cast<void>(ZapisUdany(e, pl.GRW, pl.GRW.ZapiszWszystkie(grw)));  // its message is shown
    ZapiszPlaskie(e);
    sprawdz();
  } else if (z.rodzajPlyty == 2) {
    // An orthotropic plate keeps its thickness in the X place: the filigree
    // plate takes it from there rather than be left without one.
    for (TGrubosc& r : g) {
      if (r.h == 0) r.h = r.T;
      if (r.h == 0) r.h = 0.2;
      r.T = r.Y = r.C = 0, r.Wartosc32 = z.prefabrykat;
    }
    static_cast<void>(ZapisUdany(e, pl.GRU, pl.GRU.ZapiszWszystkie(g)));  // its message is shown
    sprawdz();
  } else {
    h.RedukcjaSztywnosci = static_cast<std::uint8_t>(std::lround(10 * z.redukcja));
  }
}

// What the old type held and the new one cannot keep: supports of columns
// and walls of a plate, symmetries, non-linear supports and ties, the loads
// a plate and a wall cannot share, the design results and the analysis
// kind.
void PorzadkiPoZmianieTypu(Edytor& e, const ZmianaTypuPlaskiego& z, int stary) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  h.ModelZmieniony = 1;
  const int nowy = h.TypModelu;
  if (nowy != 9) h.RodzajPlyty = 0;
  if (!z.tylkoSiatka && stary == 9 && (nowy == 8 || nowy == 10)) PodporyZeSlupowIScian(e, nowy);
  const bool zmieniony = nowy != stary;
  if (zmieniony) {
    if (pl.POD.Istnieje()) KomunikatEdytora(e, KomunikatUwaga, "Sprawdź podpory", "");
    if (pl.WIE.Istnieje()) {
      KomunikatEdytora(e, KomunikatInformacja, "Zadaj ponownie symetrie", "");
      UsunPlik(e, pl.WIE);
    }
  }
  for (const PlikZadania* p : {&pl.NPD, &pl.ZPD, &pl.ZAL}) UsunPlik(e, *p);
  if (zmieniony) UsunPlik(e, pl.PGP);
  // The loads a plate and a wall cannot share, or all of them with "Tylko
  // siatka".
  if (z.tylkoSiatka || (nowy == 7 && stary != 7) || (stary == 8 && nowy == 9) || (stary == 9 && nowy == 8)) {
    h.LiczbaSchematow = 0;
    for (const PlikZadania* p : {&pl.WAR, &pl.SKU, &pl.TYL, &pl.LIP, &pl.TYC, &pl.CIS, &pl.LIC, &pl.TEW, &pl.TEM,
                                 &pl.TEP, &pl.SKP, &pl.PRW})
      UsunPlik(e, *p);
  }
  h.InneBetonyWymiarowania = 0;
  namespace fs = std::filesystem;
  std::error_code ec;
  if (zmieniony) fs::remove(e.zadanie.Sciezka("ZBO"), ec);
  fs::remove(e.zadanie.Sciezka("WZB"), ec);
  for (int i = 0; i <= 5; ++i) fs::remove(e.zadanie.Sciezka("WA" + std::to_string(i)), ec);
  if (stary == 9 && (nowy == 8 || nowy == 10)) h.LiczbaPodpor = static_cast<std::int32_t>(e.PodporyWezlow.size());
  else if (zmieniony) UstawStopnieSwobody(e);
  if (zmieniony) h.LiczbaWariantowDodanych = 0;
  h.Bajt388 = h.LiczbaOpisowZwolnien = h.RodzajObliczen = h.Dynamika = 0;
  if (z.tylkoSiatka && h.LiczbaSchematow == 0)
    KomunikatEdytora(e, KomunikatUwaga, "Model zawiera tylko siatkę", h.LiczbaPodpor > 0 ? "z podporami" : "");
}


}  // namespace

bool ZmienTypPlaskiego(Edytor& e, const ZmianaTypuPlaskiego& z) {
  TNaglowekZadania& h = e.Naglowek();
  const int stary = h.TypModelu;
  if (!ZmianaTypuDozwolona(e, z)) return false;
  // The model before the change is a step of its own.
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  if (z.typ == 8) NaTarcze(e, z);
  if (z.typ == 9) h.TypModelu = 9;
  if (z.typ == 7) {
    h.TypModelu = 7;
    h.TarczaPSO = 0;
    h.TylkoTarcza = 0;
  }
  if (z.typ == 10) NaPowloke(e, stary);
  if (stary == 9 && z.typ == 9) ZmienRodzajPlyty(e, z);
  PorzadkiPoZmianieTypu(e, z, stary);
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
  return true;
}

// ---------------------------------------------------------------- command

void ZmienModel(Edytor& e, TFormDane& okno) {
  TNaglowekZadania& h = e.Naglowek();
  okno.KoniecTrybuEdycji(false, false);
  if (h.TypModelu <= TypModeluZadania::Rama3D) {
    TFormZmienTypR d(e, h.TypModelu);
    if (d.ShowModal() == ui::mrOk) {
      if (e.NumerKroku == 0) ZapamietajKrok(e);
      e.OknoKomunikatow.PokazujInformacje = false;
      ZmienTypPretow(e, d.Wybor());
      ZapamietajKrok(e);
      KomunikatEdytora(e, KomunikatUwaga, "Sprawdź przekroje", "podparcie i obciążenie");
    }
  } else if (h.TylkoTarcza &&
             KomunikatEdytora(e, KomunikatPytanie, "Zmienić na Obiekt3D?", "", "Tak", "Nie")) {
    h.TylkoTarcza = 0;
    if (e.Pliki().EGR.Istnieje()) {
      KomunikatEdytora(e, KomunikatUwaga, "Podłoże Winklera będzie usunięte", "");
      UsunPlik(e, e.Pliki().EGR);
      UsunPlik(e, e.Pliki().TYG);
      h.RodzajPodloza = 0;
    }
    ZapiszNaglowekZadania(e);
    KomunikatEdytora(e, KomunikatInformacja, "Zadaj podparcie w kierunku osi Y", "");
  } else {
    TFormZmienTypP d(e);
    const int wynik = okno.PokazDialog(d);
    if (wynik == ui::mrOk) {
      ZmianaTypuPlaskiego z;
      z.typ = d.Wybor();
      z.pso = d.RadioButtonPSO.Checked();
      z.tylkoSiatka = d.CheckBoxSiatka.Checked();
      z.rodzajPlyty = d.RodzajPlyty();
      z.prefabrykat = TekstNaLiczbe(e.Liczby, d.EditFili.Text());
      z.redukcja = TekstNaLiczbe(e.Liczby, d.EditSztyw.Text());
      if (z.typ == 10) okno.Druciany.SetChecked(false);
      const int stary = h.TypModelu;
      if (ZmienTypPlaskiego(e, z) && z.typ == 7 && stary != 7) UstawOsiowaSymetrie(e, okno.PozycjaOkna);
      // The first coordinate is the radius in an axisymmetric model.
      const bool os = h.TypModelu == TypModeluZadania::OsiowaSymetria;
      okno.OsieModelu[0] = os ? "R" : "X";
      okno.SpeedButtonX.SetCaption(os ? "R" : "X");
      okno.SpeedButtonXY.SetCaption(os ? "RY" : "XY");
      okno.SpeedButtonXZ.SetCaption(os ? "RZ" : "XZ");
      okno.PionowaX.SetCaption(os ? "Pionowa R" : "Pionowa X");
      okno.RzutnaXY.SetCaption(os ? "Rzut na RY" : "Rzut na XY");
      okno.RzutnaXZ.SetCaption(os ? "Rzut na RZ" : "Rzut na XZ");
      okno.WokolX.SetCaption(os ? "Wokół R" : "Wokół X");
      // The buttons by the new type: what its data are coloured by, the
      // filigree and thickness buttons shown where the type has them.
      if (h.TypModelu == TypModeluZadania::Plyta) okno.SpeedButtonStan.SetCaption("Filigran");
      okno.SpeedButtonPodp.GetFont().Color = h.LiczbaPodpor != 0 ? ui::clPurple : ui::clBlue;
      okno.SpeedButtonWiezy.GetFont().Color = ui::clBlue;
      okno.SpeedButtonSchemat.GetFont().Color = h.LiczbaSchematow > 0 ? ui::clPurple : ui::clBlue;
    }
  }
  okno.UstawZakresOpcji();
  okno.UstawTytul();
  okno.KoniecTrybuEdycji(true, true);
  OdswiezSzkic(e);
  okno.Przerysuj();
}

namespace {

// A plane frame's choice; a foundation plate with its stiffness reduction.
const ui::FormRegistration kRejestracjaTypuPretow{"Tobrin6", "TFormZmienTypR", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormZmienTypR>(e, 4); });
}};
const ui::FormRegistration kRejestracjaTypuPlaskich{"Tobrin6", "TFormZmienTypP", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Plyta;
    e.Naglowek().RodzajPlyty = 3;
    auto f = std::make_unique<TFormZmienTypP>(e);
    f->RadioButtonPlyta.SetChecked(true);
    f->RadioButtonFund.SetChecked(true);
    f->RadioButtonFund.Click();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
