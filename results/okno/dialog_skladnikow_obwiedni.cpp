#include "results/okno/dialog_skladnikow_obwiedni.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/bufor_listy.h"
#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/listy/okno_listy.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

bool Krata(const Wyniki& w) {
  return w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D;
}
bool Przestrzenny(const Wyniki& w) {
  return w.TypModelu() == TypModeluZadania::Rama3D || w.TypModelu() == TypModeluZadania::Powloka;
}

std::int32_t Kod(const Wyniki& w, std::int32_t v) {
  return v >= 1 && v <= static_cast<std::int32_t>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1] : 0;
}
double Z(const std::vector<double>& t, std::int32_t v, double brak) {
  return v >= 1 && v <= static_cast<std::int32_t>(t.size()) ? t[static_cast<std::size_t>(v - 1)] : brak;
}
TWspolczynnikiEN EN(const Wyniki& w, std::int32_t v) {
  return v >= 1 && v <= static_cast<std::int32_t>(w.MnoznikiWariantowEN.size())
             ? w.MnoznikiWariantowEN[static_cast<std::size_t>(v - 1)]
             : TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7};
}

// A text after a prefix, built forwards.
std::string Po(const char* przed, const std::string& tekst) {
  std::string r(przed);
  r += tekst;
  return r;
}

// "1,0" (or "1.0") for a factor of one, else the general format.
std::string Jeden() { return Liczby().KropkaDziesietna ? "1.0" : "1,0"; }
std::string Mnoznik(double f) { return std::fabs(f - 1) <= 0.001 ? Jeden() : FormatujWartosc(0, 4, 4, f); }

// The attribute of a variant in the lists, and the leading mark of an
// EN 6.10b extreme.
std::string Atrybut(const Wyniki& w, std::int32_t e, bool wzor610a, bool listaWartosci) {
  const std::int32_t v = std::abs(e), kod = Kod(w, v), a = std::abs(kod);
  std::string t;
  switch (a) {
    case 0: t = "Wyłączony"; break;
    case 1: t = "Stały"; break;
    case 2: t = "Zmienny"; break;
    case 3: {
      const std::int32_t g = v >= 1 && v <= static_cast<std::int32_t>(w.SchematyWariantow.size())
                                 ? w.SchematyWariantow[static_cast<std::size_t>(v - 1)].GrupyWykluczen[0]
                                 : 0;
      t = listaWartosci ? "Warunkowy " : "Warunk. " + std::to_string(g);
      break;
    }
    case 4: t = "Zależny"; break;
    case 5: t = "Komb.EN"; break;
    case 10: t = "Stały(1)"; break;
    default: break;
  }
  t = (listaWartosci ? " " : "  ") + t;
  if (!wzor610a && kod != 1 && kod != 10 && e < 0 && Stan().Menu.ObliczenObw) t += "  Wiodący";
  return t;
}

// The cells laid out: widths measured over headings and cells, numbers
// padded on the left, texts (the columns in `tekstowe`) on the right.
void Uloz(TLista& l, int kolumny, const std::vector<std::vector<std::string>>& linie, std::vector<int> tekstowe) {
  l.LiczbaKolumn = kolumny;
  l.Szerokosci.fill(0);
  for (int c = 0; c < kolumny; ++c) l.Szerokosci[c] = static_cast<int>(LiczbaZnakow(l.Naglowki[c]));
  for (const auto& k : linie)
    for (std::size_t c = 0; c < k.size() && c < 12; ++c)
      l.Szerokosci[c] = std::max<int>(l.Szerokosci[c], static_cast<int>(LiczbaZnakow(k[c])));
  l.Max.clear();
  for (const auto& k : linie) {
    std::string s;
    for (std::size_t c = 0; c < k.size(); ++c) {
      const std::string luka(static_cast<std::size_t>(std::max(0, l.Szerokosci[c] - static_cast<int>(LiczbaZnakow(k[c])))), ' ');
      const bool tekst = std::find(tekstowe.begin(), tekstowe.end(), static_cast<int>(c)) != tekstowe.end();
      s += tekst ? k[c] + luka : luka + k[c];
    }
    l.Max.push_back(s);
  }
}

}  // namespace

bool SkladnikiMiejscaPreta(Wyniki& w, const TMiejsceOdczytu& m, TSkladnikiMiejsca& s) {
  if (m.Element < 1 || m.Element > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(m.Element - 1)];
  Sily6 A{}, B{};
  const bool krata = Krata(w);
  const bool ok = krata || m.Wezel > 0 ? SilyPretaWariantu(m.Element, krata || m.Wezel == p.Wezel1, A, B)
                                       : SilyPretaWzdluz(m.Element, m.Polozenie, A, B);
  if (!ok) return false;
  s.Maks.assign(w.WariantyMaksimum.begin(), w.WariantyMaksimum.end());
  s.Min.assign(w.WariantyMinimum.begin(), w.WariantyMinimum.end());
  s.WzorMaks = w.WzorMaksimum;
  s.WzorMin = w.WzorMinimum;
  s.Wiodaca = WiodacaSilPretow();
  return true;
}

std::vector<std::int32_t> WariantySkladowej(const Wyniki& w, const TSkladnikiMiejsca& s, bool maks, int k) {
  std::vector<std::int32_t> z;
  if (w.Menu.SumujObw)
    for (std::int32_t v = 1; v <= w.LiczbaWariantow(); ++v)
      if (Kod(w, v) == 1 || Kod(w, v) == 10) z.push_back(v);
  if (k < 1 || k > 8) return z;
  for (const auto& r : maks ? s.Maks : s.Min)
    if (r[static_cast<std::size_t>(k - 1)] != 0) z.push_back(r[static_cast<std::size_t>(k - 1)]);
  return z;
}

double MnoznikSkladnika(const Wyniki& w, std::int32_t e, bool maks, bool wzor610a) {
  const std::int32_t v = std::abs(e);
  double f = 1;
  if (w.Menu.SumujObw) {
    f = maks ? Z(w.MnoznikiDodatnie, v, 1) : Z(w.MnoznikiUjemne, v, 1);
  } else {
    const std::int32_t a = Kod(w, v);
    const TWspolczynnikiEN en = EN(w, v);
    if (a == 1)
      f = e < 0 ? 1 : wzor610a ? std::fabs(en.GammaStale) : std::fabs(en.GammaStale) * en.Ksi;
    else if (a == 10)
      f = 1;
    else
      f = !wzor610a && e < 0 ? en.GammaZmienne : en.GammaZmienne * en.Psi0;
  }
  return f * Z(w.MnoznikiDynamiczne, v, 1);
}

void BudujListeWariantowSkladowej(const Wyniki& w, const std::vector<std::int32_t>& warianty, bool maks,
                                  bool wzor610a, TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  l.Naglowki[1] = " Opis";
  const bool en = w.Menu.AutomatEN;
  bool trzeci = false;
  for (std::int32_t e : warianty) {
    const double d = Z(w.MnoznikiDynamiczne, std::abs(e), 1);
    trzeci = trzeci || (en ? std::fabs(d - 1) > 0.01 : d != 1);
  }
  l.Naglowki[2] = en ? " Mnoż." : " Mnożnik";
  l.Naglowki[3] = trzeci ? (en ? " Dyn." : " Udział") : "";
  l.Naglowki[4] = " Atrybut";
  std::vector<std::vector<std::string>> linie;
  for (std::int32_t e : warianty) {
    const std::int32_t v = std::abs(e);
    std::string nazwa = v <= static_cast<std::int32_t>(w.NazwyWariantow.size()) ? w.NazwyWariantow[static_cast<std::size_t>(v - 1)] : "";
    while (!nazwa.empty() && nazwa.back() == ' ') nazwa.pop_back();
    nazwa = UtnijZnaki(" " + nazwa, 20);
    std::string mn;
    if (en) {
      const std::int32_t a = Kod(w, v);
      const TWspolczynnikiEN k = EN(w, v);
      double m = 1, s = 0;
      if (a == 10) {
        m = 1;
      } else if (a == 1) {
        if (e >= 0) {
          m = std::fabs(k.GammaStale);
          if (!wzor610a) s = k.Ksi;
        }
      } else {
        m = k.GammaZmienne;
        s = wzor610a || e >= 0 ? k.Psi0 : 0;
      }
      mn = Mnoznik(m);
      if (s > 0) {
        mn += '*';
        mn += Mnoznik(s);
      }
    } else {
      const double f = maks ? Z(w.MnoznikiDodatnie, v, 1) : Z(w.MnoznikiUjemne, v, 1);
      mn = w.Menu.CharakterObw || (!maks && std::fabs(f - 1) <= 0.01) ? Jeden()
                                                                       : FormatujLiczbe(w.NaglowekZadania.MiejscaListy, f);
      if (mn == "1") mn = Jeden();
    }
    std::string dyn = "  ";
    if (trzeci) {
      const double d = Z(w.MnoznikiDynamiczne, v, 1);
      std::string t = en ? Mnoznik(d) : FormatujLiczbe(w.NaglowekZadania.MiejscaListy, d);
      if (t == "1") t = Jeden();
      dyn = "  " + t;
    }
    linie.push_back({std::to_string(en ? v : e), " " + nazwa, "  " + mn, dyn, Atrybut(w, en ? e : std::abs(e), wzor610a || !en, false)});
  }
  Uloz(l, 5, linie, {1, 2, 3, 4});
  if (en) {
    l.Max.push_back("");
    l.Max.push_back(wzor610a ? "  Wg wzoru 6.10a" : "  Wg wzoru 6.10b");
  }
  l.DwieListy = false;
}

void BudujListeSkladnikowSilPretow(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                   const std::vector<double>& wartosci, int skladowa, bool maks, bool wzor610a,
                                   TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  const bool przestrzenny = Przestrzenny(w);
  const char* naglowki[6] = {" N[kN]", przestrzenny ? " Ty[kN]" : " T[kN]", przestrzenny ? " Tz[kN]" : " T[kN]",
                             " Ms[kNm]", przestrzenny ? " My[kNm]" : " Mg[kNm]", przestrzenny ? " Mz[kNm]" : " Mg[kNm]"};
  l.Naglowki[1] = skladowa >= 1 && skladowa <= 6 ? naglowki[skladowa - 1] : "";
  l.Naglowki[2] = " Mnoż.";
  l.Naglowki[3] = " Oblicz.";
  l.Naglowki[4] = " Atrybut";
  const int d = w.NaglowekZadania.MiejscaListy;
  std::vector<std::vector<std::string>> linie;
  double suma = 0;
  for (std::size_t i = 0; i < warianty.size() && i < wartosci.size(); ++i) {
    const std::int32_t e = warianty[i];
    const double f = MnoznikSkladnika(w, e, maks, wzor610a);
    const std::string mn = std::fabs(f - 1) < 0.001 ? std::string("  1,0") : Po("  ", FormatujWartosc(0, 4, 4, f));
    suma += f * wartosci[i];
    linie.push_back({std::to_string(std::abs(e)), Po(" ", FormatujLiczbe(d, wartosci[i])), mn,
                     Po(" ", FormatujLiczbe(d, f * wartosci[i])), Atrybut(w, e, wzor610a || !w.Menu.AutomatEN, true)});
  }
  Uloz(l, 5, linie, {2, 4});
  if (warianty.size() > 1) {
    // The sum under the design values.
    const int od = l.Szerokosci[0] + l.Szerokosci[1] + l.Szerokosci[2];
    std::string linia(static_cast<std::size_t>(od), ' ');
    linia += "Suma: ";
    linia += FormatujLiczbe(d, suma);
    l.Max.push_back(linia);
  }
  if (w.Menu.AutomatEN) {
    l.Max.push_back("");
    l.Max.push_back(wzor610a ? "  Wg wzoru 6.10a" : "  Wg wzoru 6.10b");
  }
  l.DwieListy = false;
}

TFormNumeryZ::TFormNumeryZ(Wyniki& w, const TMiejsceOdczytu& miejsce) : Form("TFormNumeryZ"), w_(w), miejsce_(miejsce) {
  SetCaption("Obwiednia");
  SetColor(KolorTlaOkien());
  GroupBoxMax.SetCaption(" Maximum ");
  GroupBoxMax.SetBounds(8, 4, 130, 100);
  GroupBoxMin.SetCaption(" Minimum ");
  GroupBoxMin.SetBounds(8, 108, 130, 100);
  int y = 16;
  for (auto* b : {&SpeedButtonMax, &SpeedButtonWarMax, &SpeedButtonNowyMax}) b->SetBounds(8, y, 114, 25), y += 27;
  y = 16;
  for (auto* b : {&SpeedButtonMin, &SpeedButtonWarMin, &SpeedButtonNowyMin}) b->SetBounds(8, y, 114, 25), y += 27;
  for (auto* b : {&SpeedButtonMax, &SpeedButtonMin}) {
    b->SetCaption("Lista wariantów");
    b->SetHint("Lista wariantów tworzących wybranych składową");
  }
  for (auto* b : {&SpeedButtonWarMax, &SpeedButtonWarMin}) {
    b->SetCaption("Lista wartości");
    b->SetHint("Lista wartości dla wybranej składowej");
  }
  for (auto* b : {&SpeedButtonNowyMax, &SpeedButtonNowyMin}) {
    b->SetCaption("Nowy wariant");
    b->SetHint("Wariant odpowiadający składnikom wybranej składowej");
    b->SetEnabled(false);
  }
  GroupBoxDla.SetCaption(" Dla ");
  GroupBoxDla.SetBounds(146, 4, 80, 150);
  const char* domyslne[6] = {"f X", "f Y", "f Z", "k X", "k Y", "k Z"};
  for (int i = 0; i < 6; ++i) {
    Przyciski()[static_cast<std::size_t>(i)]->SetCaption(domyslne[i]);
    Przyciski()[static_cast<std::size_t>(i)]->SetBounds(8, 16 + 21 * i, 64, 17);
  }
  CheckBoxNie.SetCaption("Nie");
  CheckBoxNie.SetBounds(146, 160, 40, 17);
  Label1.SetCaption("pokazuj");
  Label4.SetCaption("tego okna");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.SetBounds(146, 184, 25, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna");
  ButtonOK.SetBounds(176, 184, 50, 25);
  SetClientSize(234, 216);

  OnActivate = [this](ui::Component*) { FormActivate(); };
  SpeedButtonMax.OnClick = [this](ui::Component*) { ListaWariantow(true); };
  SpeedButtonMin.OnClick = [this](ui::Component*) { ListaWariantow(false); };
  SpeedButtonWarMax.OnClick = [this](ui::Component*) { ListaWartosci(true); };
  SpeedButtonWarMin.OnClick = [this](ui::Component*) { ListaWartosci(false); };
  CheckBoxNie.OnClick = [this](ui::Component*) { CheckBoxNieClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(2, "Składniki obwiedni");
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  for (int i = 0; i < 6; ++i)
    Przyciski()[static_cast<std::size_t>(i)]->OnClick = [this, i](ui::Component*) { SkladowaObwiedni = i + 1; };
}

std::array<ui::RadioButton*, 6> TFormNumeryZ::Przyciski() {
  return {&RadioButtonX, &RadioButtonY, &RadioButtonZ, &RadioButtonXx, &RadioButtonYy, &RadioButtonZz};
}

void TFormNumeryZ::FormActivate() {
  // Set up once: the window is activated again whenever a list it opened
  // closes, and the force chosen must stay.
  if (aktywowany_) return;
  aktywowany_ = true;
  SkladowaObwiedni = 0;
  (void)SkladnikiMiejscaPreta(w_, miejsce_, s_);
  const bool p = Przestrzenny(w_);
  const char* podpisy[6] = {"N", p ? "Ty" : "T", p ? "Tz" : "T", "Ms", p ? "My" : "Mg", p ? "Mz" : "Mg"};
  const TOpcjeOdczytu& o = w_.Listy.OpcjeOdczytuSil;
  const bool krata = Krata(w_);
  std::array<bool, 6> widoczne{};
  int ile = 0;
  for (int i = 0; i < 6; ++i) {
    ui::RadioButton* r = Przyciski()[static_cast<std::size_t>(i)];
    r->SetCaption(podpisy[i]);
    widoczne[static_cast<std::size_t>(i)] = (krata ? i == 0 : o.Pole(i + 1) != 0);
    r->SetVisible(widoczne[static_cast<std::size_t>(i)]);
    ile += widoczne[static_cast<std::size_t>(i)];
  }
  // The lowest force shown among N, T, T, else the first shown.
  for (int i = 0; i < 6; ++i)
    if (widoczne[static_cast<std::size_t>(i)]) {
      SkladowaObwiedni = i + 1;
      break;
    }
  if (ile > 1 && SkladowaObwiedni > 0) Przyciski()[static_cast<std::size_t>(SkladowaObwiedni - 1)]->SetChecked(true);
  GroupBoxDla.SetVisible(ile > 1);
  // A side is offered when the envelope shows it.
  const bool maks = w_.Menu.RazemObw || w_.Menu.MaxObw, min = w_.Menu.RazemObw || w_.Menu.MinObw;
  SpeedButtonMax.SetEnabled(maks);
  SpeedButtonWarMax.SetEnabled(maks);
  SpeedButtonMin.SetEnabled(min);
  SpeedButtonWarMin.SetEnabled(min);
  CheckBoxNie.SetChecked(o.Pole(15) == 0);
  ButtonOK.SetFocus();
}

int TFormNumeryZ::Skladowa() const { return s_.Wiodaca > 0 ? s_.Wiodaca : SkladowaObwiedni; }

std::string TFormNumeryZ::Podpis(bool maks, bool wartosci) const {
  const std::string m = maks ? "MAX" : "MIN";
  std::string t;
  if (!wartosci) {
    t = "Warianty dla " + m;
    if (GroupBoxDla.Visible() && SkladowaObwiedni >= 1)
      t += " dla " + const_cast<TFormNumeryZ*>(this)->Przyciski()[static_cast<std::size_t>(SkladowaObwiedni - 1)]->Caption();
  } else if (s_.Wiodaca == 0) {
    t = "Siły wewnętrzne dla " + m;
  } else if (Przestrzenny(w_)) {
    const bool sila = s_.Wiodaca <= 3;
    const bool y = s_.Wiodaca == 2 || s_.Wiodaca == 5;
    t = std::string(sila ? "Sily wewnętrzne wg T" : "Sily wewnętrzne wg M") + (y ? "y`" : "z`") + " dla " + m;
  } else {
    const char* wg[6] = {"N", "T", "T", "Ms", "Mg", "Mg"};
    t = std::string("Sily wewnętrzne wg ") + wg[s_.Wiodaca - 1] + " dla " + m;
  }
  if (s_.Wiodaca > 0) t += SkladowaObwiedni == s_.Wiodaca || SkladowaObwiedni == 0 ? " (wiodąca)" : " (stowarzyszona)";
  return t;
}

void TFormNumeryZ::ListaWariantow(bool maks) {
  (maks ? SpeedButtonMax : SpeedButtonMin).GetFont().Color = ui::clPurple;
  const int k = Skladowa();
  const bool wzor = k >= 1 && k <= 8 && (maks ? s_.WzorMaks : s_.WzorMin)[static_cast<std::size_t>(k - 1)] != 0;
  const std::vector<std::int32_t> z = WariantySkladowej(w_, s_, maks, k);
  const std::string tytul = Podpis(maks, false);
  TFormListy f(w_, [&](TLista& l) {
    BudujListeWariantowSkladowej(w_, z, maks, wzor, l);
    l.Tytul = tytul;
    l.PelnyTytul = true;
  });
  f.CheckBoxNumery.SetVisible(false);
  f.ShowModal();
  (maks ? SpeedButtonMax : SpeedButtonMin).GetFont().Color = ui::clBlue;
  ButtonOK.SetFocus();
}

void TFormNumeryZ::ListaWartosci(bool maks) {
  (maks ? SpeedButtonWarMax : SpeedButtonWarMin).GetFont().Color = ui::clPurple;
  const int k = Skladowa();
  const bool wzor = k >= 1 && k <= 8 && (maks ? s_.WzorMaks : s_.WzorMin)[static_cast<std::size_t>(k - 1)] != 0;
  const std::vector<std::int32_t> z = WariantySkladowej(w_, s_, maks, k);
  // Each variant's own (characteristic) force at the place.
  std::vector<double> wartosci;
  const TPret& p = w_.ElementyPretowe.at(static_cast<std::size_t>(miejsce_.Element - 1));
  const bool koniec = Krata(w_) || miejsce_.Wezel > 0;
  for (std::int32_t e : z) {
    TWynikPreta r;
    Sily6 F{};
    if (RekordPreta(std::abs(e), miejsce_.Element, r)) {
      Obciazenia12 q;
      Sily6 a, b;
      CzytajSilyPreta(r, q, a, b);
      F = koniec ? (Krata(w_) || miejsce_.Wezel == p.Wezel1 ? a : b)
                 : SilyWPunkciePreta(a, q, miejsce_.Polozenie * DlugoscPreta(miejsce_.Element), DlugoscPreta(miejsce_.Element));
    }
    wartosci.push_back(k >= 1 && k <= 6 ? F[static_cast<std::size_t>(k - 1)] : 0.0);
  }
  const std::string tytul = Podpis(maks, true);
  TFormListy f(w_, [&](TLista& l) {
    BudujListeSkladnikowSilPretow(w_, z, wartosci, k, maks, wzor, l);
    l.Tytul = tytul;
    l.PelnyTytul = true;
  });
  f.CheckBoxNumery.SetVisible(false);
  f.ShowModal();
  (maks ? SpeedButtonWarMax : SpeedButtonWarMin).GetFont().Color = ui::clBlue;
  ButtonOK.SetFocus();
}

void TFormNumeryZ::CheckBoxNieClick() {
  // The next read-out of the bar forces opens this window no more.
  w_.Listy.OpcjeOdczytuSil.Pole(15) = CheckBoxNie.Checked() ? 0 : 1;
}

}  // namespace qd6::wyniki
