#include "results/dialogi/lista_atrybutow.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "komunikaty/komunikat.h"
#include "ui/aplikacja.h"
#include "ui/printer.h"
#include "results/listy/format_liczb.h"
#include "results/listy/opis_wydruku.h"
#include "results/listy/otwieracze.h"
#include "results/listy/wyjscie.h"
#include "common/bufor_listy.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rodzaj_obliczen.h"
#include "results/dialogi/opis_obciazenia.h"
#include "results/dialogi/opis_obciazenia_en.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "ui/clipboard.h"
#include "ui/klawisze.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

// The standard EN 1990 factors: γG, ξ, γQ, ψ0.
constexpr TWspolczynnikiEN Normowe{1.35, 0.85, 1.5, 0.7};

// The header and the list of the attribute window before its rows are in.
constexpr int kSzerokoscNaglowka = 520, kWysokoscListy = 220;

std::int32_t Kod(const Wyniki& w, std::int32_t v) {
  if (v >= 1 && static_cast<std::size_t>(v) <= w.AtrybutyWariantow.size()) return w.AtrybutyWariantow[v - 1];
  if (v >= 1 && static_cast<std::size_t>(v) <= w.SchematyWariantow.size()) return w.SchematyWariantow[v - 1].Atrybut;
  return 0;
}

const TSchematObciazen* Rekord(const Wyniki& w, std::int32_t v) {
  return v >= 1 && static_cast<std::size_t>(v) <= w.SchematyWariantow.size() ? &w.SchematyWariantow[v - 1] : nullptr;
}

TWspolczynnikiEN EN(const Wyniki& w, std::int32_t v) {
  return v >= 1 && static_cast<std::size_t>(v) <= w.MnoznikiWariantowEN.size() ? w.MnoznikiWariantowEN[v - 1]
                                                                               : Normowe;
}

double Dynamiczny(const Wyniki& w, std::int32_t v) {
  if (v >= 1 && static_cast<std::size_t>(v) <= w.MnoznikiDynamiczne.size()) return w.MnoznikiDynamiczne[v - 1];
  const TSchematObciazen* r = Rekord(w, v);
  return r ? r->Mnoznik[2] : 1.0;
}

// The list decimals of the task: 0 stands for the variable format.
int Miejsca(const Wyniki& w) {
  const int m = w.NaglowekZadania.MiejscaListy;
  return m == 0 ? -1 : m;
}

// A number of the list; in the variable format a value that prints as "1"
// (in the PN-B form any value within 0.001 of 1) gets its decimal.
std::string Liczba(const Wyniki& w, double x, bool pnb) {
  const int m = Miejsca(w);
  if (m < 0 && pnb && std::fabs(x - 1) < 0.001) return TekstJedynki(w);
  const std::string t = FormatujLiczbe(w.Liczby, m, x);
  return m < 0 && t == "1" ? TekstJedynki(w) : t;
}

std::string Grupy(const TSchematObciazen& r) {
  std::string t;
  for (std::uint8_t g : r.GrupyWykluczen)
    if (g != 0) t += (t.empty() ? "" : ",") + std::to_string(g);
  return " Grupy:" + t;
}

// The number cell: n and "." with the case whose variable loads a base
// variant takes, or n "/" k for the added variant k.
std::string Numer(const Wyniki& w, std::int32_t v, int szerokoscZrodla) {
  const std::int32_t B = w.LiczbaBazowych();
  if (v > B) return std::to_string(v) + "/" + std::to_string(v - B);
  const TSchematObciazen* r = Rekord(w, v);
  if (r && r->SchematZrodlowy > 0) return std::to_string(v) + "." + std::to_string(r->SchematZrodlowy);
  return std::to_string(v) + std::string(static_cast<std::size_t>(szerokoscZrodla), ' ');
}

std::string SlowoAtrybutu(std::int32_t kod, const TSchematObciazen* r, bool en) {
  switch (std::abs(kod)) {
    case AtrWylaczony: return en ? "  Wyłączony" : "Wyłączony";
    case AtrStaly: return en ? "  Stały    " : "Stały";
    case AtrZmienny: return en ? "  Zmienny  " : "Zmienny";
    case AtrWarunkowy: return en ? "  Warunkowy" : "Warunkowy";
    case AtrZalezny: {
      // The dependency's rule: omitted when the listed ones are present.
      const bool bez = r && r->Sejsmiczny == 1;
      return std::string(en ? "  " : "") + (bez ? "Bez gdy" : "Dodać gdy");
    }
    case AtrKombinacjaEN: return "Komb.EN";
    case AtrStaly1: return en ? "  Stały(1)" : "Stały(1)";
    default: return "";
  }
}

}  // namespace

TListaAtrybutow ZbudujListeAtrybutow(const Wyniki& w, bool en, bool tylkoBazowe) {
  TListaAtrybutow l;
  const std::int32_t B = w.LiczbaBazowych();
  const std::int32_t V = tylkoBazowe ? B : w.LiczbaWariantow();
  for (std::int32_t v = 1; v <= V; ++v) {
    const std::int32_t k = Kod(w, v);
    if (en && std::abs(k) == AtrKombinacjaEN) continue;
    l.Warianty.push_back(v);
  }
  // Which optional columns are shown.
  bool dyn = BajtNaglowka(w.NaglowekZadania, 407) != 0;
  bool wiodacy = false, scianki = false, warunkowy = false, zalezny = false;
  int zrodlo = 0;
  for (std::int32_t v : l.Warianty) {
    const TSchematObciazen* r = Rekord(w, v);
    const std::int32_t k = std::abs(Kod(w, v));
    dyn = dyn || std::fabs(Dynamiczny(w, v) - 1) > 1e-9;
    if (r) {
      wiodacy = wiodacy || r->Wiodacy != 0;
      scianki = scianki || r->Scianki != 0;
      if (r->SchematZrodlowy > 0 && v <= B)
        zrodlo = std::max(zrodlo, 1 + static_cast<int>(std::to_string(r->SchematZrodlowy).size()));
    }
    warunkowy = warunkowy || k == AtrWarunkowy;
    zalezny = zalezny || k == AtrZalezny;
  }
  const RodzajObliczenZadania rodzaj = RodzajObliczen(w.NaglowekZadania);
  const bool dwaMnozniki = rodzaj <= RodzajObliczenZadania::StatykaWielokrotna;
  if (en) {
    l.Tytuly = {"Nr", " Opis", "Mn.St.  ", "Red.St.  ", "Mn.Zm.  ", "Red.Zm.  "};
    if (dyn) l.Tytuly.push_back("Mn.Dyn.  ");
    l.Tytuly.push_back("Atrybut  ");
    if (wiodacy) l.Tytuly.push_back("  Wiodący");
    if (scianki) l.Tytuly.push_back("  Ścianki");
  } else {
    l.Tytuly = {"Nr", " Opis ", dwaMnozniki ? "   Obc(+) " : " Mnożnik "};
    if (dwaMnozniki) l.Tytuly.push_back("   Obc(-) ");
    if (dyn) l.Tytuly.push_back("   Mn.Dyn.");
    l.Tytuly.push_back("   Atrybut");
  }
  if (warunkowy) l.Tytuly.push_back(en ? "  Grupy" : " Grupy");
  if (zalezny) l.Tytuly.push_back(" Warianty");

  for (std::int32_t v : l.Warianty) {
    const TSchematObciazen* r = Rekord(w, v);
    const std::int32_t kod = Kod(w, v), k = std::abs(kod);
    std::vector<std::string> c{Numer(w, v, zrodlo), " " + (r ? r->Nazwa.Tekst() : std::string())};
    if (en) {
      const TWspolczynnikiEN e = EN(w, v);
      const std::string jeden = TekstJedynki(w);
      c.push_back(k == AtrStaly ? Liczba(w, std::fabs(e.GammaStale), false) : k == AtrStaly1 ? jeden : " -   ");
      c.push_back(k == AtrStaly ? Liczba(w, e.Ksi, false) : k == AtrStaly1 ? jeden : "-  ");
      const bool zmienne = k == AtrZmienny || k == AtrWarunkowy || k == AtrZalezny;
      c.push_back(zmienne ? Liczba(w, e.GammaZmienne, false) : "-  ");
      c.push_back(zmienne ? Liczba(w, e.Psi0, false) : "-  ");
      if (dyn) c.push_back(Liczba(w, Dynamiczny(w, v), false));
      c.push_back(SlowoAtrybutu(kod, r, true));
      if (wiodacy) c.push_back(r && r->Wiodacy ? "    Tak " : "");
      if (scianki) c.push_back(r && r->Scianki ? "    Tak " : "");
      // Some factor differs from the standard ones.
      if (k == AtrStaly && (std::fabs(std::fabs(e.GammaStale) - Normowe.GammaStale) > 0.01 ||
                            std::fabs(e.Ksi - Normowe.Ksi) > 0.01))
        l.InneNizNormowe = true;
      if (k >= AtrZmienny && k <= AtrZalezny &&
          (std::fabs(e.GammaZmienne - Normowe.GammaZmienne) > 0.01 || std::fabs(e.Psi0 - Normowe.Psi0) > 0.01))
        l.InneNizNormowe = true;
    } else {
      const bool wylaczony = k == AtrWylaczony;
      const double plus = r ? r->Mnoznik[0] : 1.0, minus = r ? r->Mnoznik[1] : 1.0;
      c.push_back(wylaczony ? "-" : Liczba(w, plus, true));
      if (dwaMnozniki) c.push_back(wylaczony ? "-" : Liczba(w, minus, true));
      if (dyn) c.push_back(wylaczony ? "-" : Liczba(w, Dynamiczny(w, v), true));
      c.push_back(" " + SlowoAtrybutu(kod, r, false));
    }
    if (warunkowy) c.push_back(k == AtrWarunkowy && r ? Grupy(*r) : "");
    if (zalezny) {
      std::string lista = k == AtrZalezny && r ? r->Zalezny.Tekst() : "";
      if (!en) lista.erase(std::remove(lista.begin(), lista.end(), '-'), lista.end());
      c.push_back(k == AtrZalezny ? std::string(en ? "  (" : "(") + lista + ")" : "");
    }
    l.Komorki.push_back(c);
  }
  // Every column as wide as its widest text, the titles included; numbers
  // right-aligned, the texts (name, attribute, groups, list) left-aligned.
  l.Szerokosci.assign(l.Tytuly.size(), 0);
  for (std::size_t i = 0; i < l.Tytuly.size(); ++i) l.Szerokosci[i] = static_cast<int>(LiczbaZnakow(l.Tytuly[i]));
  for (const auto& c : l.Komorki)
    for (std::size_t i = 0; i < c.size() && i < l.Szerokosci.size(); ++i)
      l.Szerokosci[i] = std::max(l.Szerokosci[i], static_cast<int>(LiczbaZnakow(c[i])));
  auto tekstowa = [&](std::size_t i) {
    const std::string& t = l.Tytuly[i];
    return i == 1 || t.find("Atrybut") != std::string::npos || t.find("Grupy") != std::string::npos ||
           t.find("Warianty") != std::string::npos || t.find("Wiodący") != std::string::npos ||
           t.find("Ścianki") != std::string::npos;
  };
  for (const auto& c : l.Komorki) {
    std::string wiersz;
    for (std::size_t i = 0; i < c.size(); ++i) {
      const std::string luka(static_cast<std::size_t>(std::max(0, l.Szerokosci[i] - static_cast<int>(LiczbaZnakow(c[i])))), ' ');
      wiersz += tekstowa(i) ? c[i] + luka : luka + c[i];
      if (i + 1 < c.size()) wiersz += ' ';
    }
    l.Wiersze.push_back(wiersz);
  }
  return l;
}

std::string TekstSchowkaAtrybutow(const std::string& tytul, const TListaAtrybutow& l) {
  std::string t = tytul + "\r\n";
  for (std::size_t i = 0; i < l.Tytuly.size(); ++i) t += (i ? "\t" : "") + l.Tytuly[i];
  t += "\r\n";
  for (const std::string& w : l.Wiersze) {
    std::string s;
    bool luka = false;
    for (char ch : w) {
      if (ch == ' ') {
        luka = true;
        continue;
      }
      if (luka && !s.empty()) s += '\t';
      luka = false;
      s += ch;
    }
    t += s + "\r\n";
  }
  return t;
}

bool PojedynczeWarunkoweNaZmienne(Wyniki& w) {
  // The members of each group among the conditional records.
  std::vector<std::vector<std::size_t>> czlonkowie(256);
  for (std::size_t i = 0; i < w.SchematyWariantow.size(); ++i) {
    const TSchematObciazen& r = w.SchematyWariantow[i];
    if (r.Atrybut != Warunkowy) continue;
    for (std::uint8_t g : r.GrupyWykluczen)
      if (g != 0) czlonkowie[g].push_back(i);
  }
  bool zmiana = false;
  for (const auto& c : czlonkowie) {
    if (c.size() != 1) continue;
    TSchematObciazen& r = w.SchematyWariantow[c[0]];
    if (r.Atrybut != Warunkowy) continue;
    r.Atrybut = Zmienny;
    std::fill(std::begin(r.GrupyWykluczen), std::end(r.GrupyWykluczen), std::uint8_t{0});
    if (c[0] < w.AtrybutyWariantow.size()) w.AtrybutyWariantow[c[0]] = AtrZmienny;
    zmiana = true;
  }
  return zmiana;
}

// ---------------------------------------------------------------- the window

TFormListaAtryb::TFormListaAtryb(Wyniki& w) : Form("TFormListaAtryb"), w_(w) {
  SetCaption("Lista mnożników i atrybutów wg PN-EN");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  CheckListBox.GetFont().Name = "Courier New";
  CheckListBox.SetHint("Dwuklik wiersza - zmiana mnożników i atrybutów");
  SpeedButtonHelpWybor.SetCaption("?");
  SpeedButtonEdytuj.SetCaption("Edytuj");
  SpeedButtonEdytuj.SetVisible(false);
  SpeedButtonLista.SetCaption("Lista");
  SpeedButtonLista.SetVisible(false);
  SpeedButtonLista.OnClick = [this](ui::Component*) { SpeedButtonListaClick(); };
  SpeedButtonWarst.SetCaption("?");
  SpeedButtonWarst.SetVisible(false);
  SpeedButtonWarst.OnClick = [this](ui::Component*) { SpeedButtonWarstClick(); };
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonSchowek.SetCaption("Schowek");
  SpeedButtonEN.SetCaption("PN-EN");
  SpeedButtonEN.SetHint("Wartości normowe");
  SpeedButtonWyj.SetCaption("Wyjątkowe");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  SpeedButtonZap.SetCaption("Zapisz");
  SpeedButtonZap.SetVisible(false);
  SpeedButtonZap.OnClick = [this](ui::Component*) { SpeedButtonZapClick(); };
  SpeedButtonDrukuj.SetCaption("Drukuj");
  SpeedButtonDrukuj.OnClick = [this](ui::Component*) { SpeedButtonDrukujClick(); };
  SpeedButtonFormat.SetCaption("Format");
  SpeedButtonFormat.OnClick = [this](ui::Component*) { SpeedButtonFormatClick(); };
  // The header over the rows, the edit buttons under them; the separator
  // and the button panel at the right. The header and the list take the
  // sizes their rows give them (UstawOkno).
  ui::Describe(*this, {ui::Row{ui::Column{ui::Fixed(HeaderControl1, kSzerokoscNaglowka, 18),
                                          ui::Fixed(CheckListBox, kSzerokoscNaglowka, kWysokoscListy),
                                          ui::Row{ui::Item(&SpeedButtonHelpWybor).MinWidth(22),
                                                  ui::Item(&SpeedButtonEdytuj).MinWidth(70),
                                                  ui::Item(&SpeedButtonLista).MinWidth(70), ui::Stretch(),
                                                  ui::Item(&SpeedButtonWarst).MinWidth(22)}}
                                   .Gap(0),
                               ui::Item(&Bevel1).Size(2, 2).Grow(),
                               ui::Group(Panel1, {ui::Fill(SpeedButtonHelp), ui::Fill(SpeedButtonSchowek),
                                                  ui::Fill(SpeedButtonEN), ui::Fill(SpeedButtonWyj),
                                                  ui::Fill(SpeedButtonZap), ui::Fill(SpeedButtonDrukuj),
                                                  ui::Fill(SpeedButtonFormat), ui::Stretch(),
                                                  ui::Fill(SpeedButtonAnuluj), ui::Item(&ButtonOK).MinWidth(92)})}
                           .Gap(4)});
  ZestawBazowy.OnClick = [this](ui::Component*) { ZestawBazowyClick(); };
  NowyZestaw.OnClick = [this](ui::Component*) { NowyZestawClick(); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
  // A tick: the row whose tick changed is the clicked one.
  CheckListBox.OnClickCheck = [this](ui::Component*) {
    CheckListBoxClick(KliknietaPozycja(CheckListBox, zaznaczenia_));
  };
  CheckListBox.OnClick = [this](ui::Component*) { CheckListBoxClick(CheckListBox.ItemIndex()); };
  CheckListBox.OnDblClick = [this](ui::Component*) { SpeedButtonEdytujClick(); };
  CheckListBox.OnKeyDown = [this](ui::Component*, ui::Word& k, ui::ShiftState s) {
    // Shift alone starts the range ticking; Ctrl gives every row the new
    // state of the first.
    if (k == ui::VK_SHIFT) w_.Dialogi.ZaznaczanieZakresu = true;
    if (k == ui::VK_CONTROL && CheckListBox.Items().Count() > 0) {
      const bool v = !CheckListBox.Checked(0);
      for (int i = 0; i < CheckListBox.Items().Count(); ++i) CheckListBox.SetChecked(i, v);
      zaznaczenia_ = StanZaznaczen(CheckListBox);
      CheckListBoxClick(-1);
    }
    (void)s;  // the event passes it; unused here
  };
  CheckListBox.OnKeyUp = [this](ui::Component*, ui::Word& k, ui::ShiftState) {
    if (k == ui::VK_SHIFT) w_.Dialogi.ZaznaczanieZakresu = false;
  };
  SpeedButtonEdytuj.OnClick = [this](ui::Component*) { SpeedButtonEdytujClick(); };
  SpeedButtonEN.OnClick = [this](ui::Component*) { SpeedButtonENClick(); };
  SpeedButtonWyj.OnClick = [this](ui::Component*) { SpeedButtonWyjClick(); };
  SpeedButtonSchowek.OnClick = [this](ui::Component*) { SpeedButtonSchowekClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Lista atrybutów i mnożników"); };
  SpeedButtonHelpWybor.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Wybór z listy"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SpeedButtonAnulujClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // While the list is open the attribute dialogs refresh it.
  w_.Dialogi.OdswiezListeAtrybutow = [this] { WypelnijListe(); };
  w_.Dialogi.UkryjEdytujListyAtrybutow = [this] { SpeedButtonEdytuj.SetVisible(false); };
}

TFormListaAtryb::~TFormListaAtryb() {
  w_.Dialogi.OdswiezListeAtrybutow = nullptr;
  w_.Dialogi.UkryjEdytujListyAtrybutow = nullptr;
}

void TFormListaAtryb::FormActivate() {
  Wyniki& w = w_;
  Zmieniona = false;
  const bool uwarstwione = w.NaglowekZadania.RodzajPodloza == 1;
  SpeedButtonWarst.SetVisible(uwarstwione);
  if (w.SchematyWariantow.empty()) CzytajSchematyWariantow(w);
  // The EN factors of the task: a file shorter than the variants gives
  // every variant the standard factors.
  const std::size_t V = static_cast<std::size_t>(std::max(0, w.LiczbaWariantow()));
  PlikZadania aen = w.Plik("AEN", sizeof(TWspolczynnikiEN));
  if (aen.Istnieje()) {
    std::vector<TWspolczynnikiEN> e;
    if (aen.CzytajWszystkie(e) == StanPliku::Ok && e.size() >= V) {
      e.resize(V);
      w.MnoznikiWariantowEN = e;
    } else {
      w.MnoznikiWariantowEN.assign(V, Normowe);
      if (aen.ZapiszWszystkie(w.MnoznikiWariantowEN) != StanPliku::Ok)
        Komunikat(w_, "BŁĄD", "Nie można zapisać pliku", w.Sciezka("AEN"));
    }
  }
  // The base set is kept before anything changes.
  PlikZadania wa0 = w.Plik("WA0", sizeof(TSchematObciazen));
  if (!wa0.Istnieje() && !w.SchematyWariantow.empty()) {
    std::vector<TSchematObciazen> z(1, TSchematObciazen{});
    z[0].Nazwa.Ustaw("Zestaw bazowy");
    z.insert(z.end(), w.SchematyWariantow.begin(), w.SchematyWariantow.end());
    if (wa0.ZapiszWszystkie(z) == StanPliku::Ok && !w.MnoznikiWariantowEN.empty())
      static_cast<void>(ZapisUdany(w, w.Plik("AE0", sizeof(TWspolczynnikiEN)), w.Plik("AE0", sizeof(TWspolczynnikiEN)).ZapiszWszystkie(w.MnoznikiWariantowEN)));  // its message is shown
  }
  SpeedButtonWyj.SetVisible(FormaEN && !Podglad);
  SpeedButtonAnuluj.SetVisible(!Podglad);
  SpeedButtonZap.SetVisible(false);
  WypelnijListe();
  // The note of a layered subsoil is shown once per task by itself.
  if (uwarstwione && w.NaglowekZadania.Bajt259 == 0) SpeedButtonWarstClick();
  ButtonOK.SetFocus();
}

void TFormListaAtryb::SpeedButtonWarstClick() {
  // Marked as shown first: the list is activated again when the note
  // closes, and shows it by itself only once.
  w_.NaglowekZadania.Bajt259 = 1;
  if (!ZapiszNaglowekZadania(w_)) Komunikat(w_, "BŁĄD", "Nie można zapisać pliku", w_.Sciezka("OGL"));
  PokazOpisHasla(w_.Sufler, 2, "Wyniki dla podłoża uwarstwionego");
}

void TFormListaAtryb::WypelnijListe() {
  Wyniki& w = w_;
  Lista = ZbudujListeAtrybutow(w, FormaEN, Wybor);
  if (FormaEN) {
    std::string t = RodzajObliczen(w.NaglowekZadania) > RodzajObliczenZadania::StatykaWielokrotna
                        ? "Mnożniki i atrybuty"
                        : "Lista mnożników i atrybutów wg PN-EN";
    const int n = BajtNaglowka(w.NaglowekZadania, OgZestawAtrybutow);
    if (n >= 1 && n <= 5 && t.rfind("Lista", 0) == 0) {
      TSchematObciazen h{};
      if (w.Plik("WA" + std::to_string(n), sizeof(TSchematObciazen)).Czytaj(0, h) == StanPliku::Ok &&
          !h.Nazwa.Tekst().empty())
        t += " (" + h.Nazwa.Tekst() + ")";
    }
    SetCaption(t);
  }
  const std::vector<std::int32_t> zaznaczone = Zaznaczone();
  CheckListBox.Items().Clear();
  for (std::size_t i = 0; i < Lista.Wiersze.size(); ++i) {
    CheckListBox.Items().Add(Lista.Wiersze[i]);
    const bool z = std::find(zaznaczone.begin(), zaznaczone.end(), Lista.Warianty[i]) != zaznaczone.end();
    CheckListBox.SetChecked(static_cast<int>(i), z);
  }
  zaznaczenia_ = StanZaznaczen(CheckListBox);
  HeaderControl1.Sections.clear();
  for (std::size_t i = 0; i < Lista.Tytuly.size(); ++i) HeaderControl1.AddSection(Lista.Tytuly[i], 8 * (Lista.Szerokosci[i] + 1));
  HeaderControl1.UpdateLefts();
  SpeedButtonEN.SetVisible(FormaEN && Lista.InneNizNormowe && !Podglad);
  UstawOkno();
}

void TFormListaAtryb::UstawOkno() {
  // The list 50 pixels wider than its header; beyond nine rows one line a
  // row, within the main window's drawing less 100 pixels.
  int szerokosc = 0;
  for (const ui::HeaderSection& s : HeaderControl1.Sections) szerokosc += s.Width;
  if (szerokosc <= 0) szerokosc = kSzerokoscNaglowka;
  const int n = CheckListBox.Items().Count();
  int wysokosc = kWysokoscListy;
  if (n > 9) {
    wysokosc = std::max(kWysokoscListy, n * Canvas().TextHeight("A") + 6);
    if (w_.Dialogi.WysokoscSzkicu > 100) wysokosc = std::min(wysokosc, w_.Dialogi.WysokoscSzkicu - 100);
  }
  ui::Resize(*this, HeaderControl1, szerokosc, 0);
  ui::Resize(*this, CheckListBox, szerokosc + 50, wysokosc);
  if (Top() + Height() > ui::Screen().Height()) SetTop(40);
}

std::vector<std::int32_t> TFormListaAtryb::Zaznaczone() const {
  std::vector<std::int32_t> v;
  for (int i = 0; i < CheckListBox.Items().Count() && static_cast<std::size_t>(i) < Lista.Warianty.size(); ++i)
    if (CheckListBox.Checked(i)) v.push_back(Lista.Warianty[static_cast<std::size_t>(i)]);
  return v;
}

void TFormListaAtryb::CheckListBoxClick(int wiersz) {
  Zmieniona = true;
  ZaznaczZakres(w_, CheckListBox, wiersz);
  zaznaczenia_ = StanZaznaczen(CheckListBox);
  const bool statyka = RodzajObliczen(w_.NaglowekZadania) <= RodzajObliczenZadania::StatykaWielokrotna;
  if (!statyka) return;
  SpeedButtonEdytuj.SetVisible(!Podglad && !Zaznaczone().empty());
  // The components of an added variant.
  const int i = CheckListBox.ItemIndex();
  SpeedButtonLista.SetVisible(i >= 0 && static_cast<std::size_t>(i) < Lista.Warianty.size() &&
                              Lista.Warianty[static_cast<std::size_t>(i)] > w_.LiczbaBazowych());
}

void TFormListaAtryb::SpeedButtonEdytujClick() {
  if (Podglad) return;
  Wyniki& w = w_;
  Zmieniona = true;
  w.WariantyEdytowane = Zaznaczone();
  const int i = CheckListBox.ItemIndex();
  const std::int32_t biezacy = w.BiezacyWariant;
  if (i >= 0 && static_cast<std::size_t>(i) < Lista.Warianty.size()) w.BiezacyWariant = Lista.Warianty[i];
  if (w.WariantyEdytowane.empty()) w.WariantyEdytowane = {w.BiezacyWariant};
  EdytujAtrybutWariantu(w, FormaEN);
  // What was edited may be saved as a set once the base set is kept.
  SpeedButtonZap.SetVisible(w.Plik("WA0", sizeof(TSchematObciazen)).Istnieje());
  w.BiezacyWariant = biezacy;
  if (PojedynczeWarunkoweNaZmienne(w)) {
    Komunikat(w_, "INFORMACJA", "Pojedyncze obciążenia warunkowe", "zostały zamienione na Zmienne");
    if (!ZapiszPlikiWariantow(w, false)) Komunikat(w_, "BŁĄD", "Nie można zapisać pliku", w.Sciezka("WAR"));
  }
  WypelnijListe();
  ButtonOK.SetFocus();
}

void TFormListaAtryb::SpeedButtonENClick() {
  Wyniki& w = w_;
  w.MnoznikiWariantowEN.assign(static_cast<std::size_t>(std::max(0, w.LiczbaWariantow())), Normowe);
  Zmieniona = true;
  WypelnijListe();
  SpeedButtonEN.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormListaAtryb::SpeedButtonWyjClick() {
  Wyniki& w = w_;
  w.MnoznikiWariantowEN.assign(static_cast<std::size_t>(std::max(0, w.LiczbaWariantow())),
                               TWspolczynnikiEN{1.0, 1.0, 1.0, 1.0});
  Zmieniona = true;
  WypelnijListe();
}

void TFormListaAtryb::SpeedButtonSchowekClick() {
  ui::GetClipboard().SetAsText(TekstSchowkaAtrybutow(Caption(), Lista));
  SpeedButtonSchowek.SetEnabled(false);
}

void TFormListaAtryb::ButtonOKClick() {
  Wyniki& w = w_;
  if (Wybor) {
    w.WariantyEdytowane = Zaznaczone();
    SetModalResult(ui::mrOk);
    return;
  }
  if (!Podglad) {
    // The factors in force go to .AEN when the EN code is used.
    if ((w.Menu.WgPNEN || w.Menu.AutomatEN) && !w.MnoznikiWariantowEN.empty() &&
        w.Plik("AEN", sizeof(TWspolczynnikiEN)).ZapiszWszystkie(w.MnoznikiWariantowEN) != StanPliku::Ok)
      Komunikat(w_, "BŁĄD", "Nie można zapisać pliku", w.Sciezka("AEN"));
    // The set in use keeps what the list holds now: the base set, or a
    // saved set behind its own description.
    const int n = std::clamp<int>(BajtNaglowka(w.NaglowekZadania, OgZestawAtrybutow), 0, 5);
    PlikZadania wa = w.Plik("WA" + std::to_string(n), sizeof(TSchematObciazen));
    TSchematObciazen naglowek{};
    if (n == 0 || wa.Czytaj(0, naglowek) != StanPliku::Ok) naglowek.Nazwa.Ustaw("Zestaw bazowy");
    std::vector<TSchematObciazen> z(1, naglowek);
    z.insert(z.end(), w.SchematyWariantow.begin(), w.SchematyWariantow.end());
    if (!w.SchematyWariantow.empty() && wa.ZapiszWszystkie(z) != StanPliku::Ok)
      Komunikat(w_, "BŁĄD", "Nie można zapisać pliku", w.Sciezka("WA" + std::to_string(n)));
    else if (!w.MnoznikiWariantowEN.empty())
      static_cast<void>(ZapisUdany(w, w.Plik("AE" + std::to_string(n), sizeof(TWspolczynnikiEN)), w.Plik("AE" + std::to_string(n), sizeof(TWspolczynnikiEN)).ZapiszWszystkie(w.MnoznikiWariantowEN)));  // its message is shown
    w.WariantyEdytowane.clear();
  }
  SetModalResult(ui::mrOk);
}

void TFormListaAtryb::SpeedButtonAnulujClick() {
  w_.WariantyEdytowane.clear();
  SetModalResult(ui::mrAbort);
}

// ---------------------------------------------------------------- openers

void EdytujAtrybutWariantu(Wyniki& w, bool en) {
  const std::vector<std::int32_t>& v = w.WariantyEdytowane;
  const std::int32_t B = w.LiczbaBazowych();
  std::string tytul = en ? "Atrybut i mnożniki wg PN-EN" : "Atrybut i mnożniki wg PN-B";
  if (v.size() < 2) {
    const std::int32_t n = v.empty() ? w.BiezacyWariant : v[0];
    tytul += " dla wariantu: (" + (n > B ? std::to_string(n - B) + "/" + std::to_string(n) : std::to_string(n)) + ")";
  }
  int wynik;
  if (en) {
    TFormOpisObcEN f(w);
    PrzygotujDialog(w, f);
    f.SetCaption(tytul);
    wynik = f.ShowModal();
    MiejsceDialogow(w) = ui::TPoint{f.Left(), f.Top()};
  } else {
    TFormOpisObc f(w);
    PrzygotujDialog(w, f);
    f.SetCaption(tytul);
    wynik = f.ShowModal();
    MiejsceDialogow(w) = ui::TPoint{f.Left(), f.Top()};
  }
  // The RC design must follow the new factors.
  if (wynik == ui::mrOk && w.Plik("ZBO", 1).Istnieje()) {
    BajtNaglowka(w.NaglowekZadania, OgZbrojenieNieaktualne) = 1;
    if (!ZapiszNaglowekZadania(w)) Komunikat(w, "BŁĄD", "Nie można zapisać pliku", w.Sciezka("OGL"));
  }
}

namespace {

int PokazListe(Wyniki& w, bool en, bool podglad, const std::string& tytul) {
  w.WariantyEdytowane.clear();
  TFormListaAtryb f(w);
  f.FormaEN = en;
  f.Podglad = podglad;
  f.Wybor = w.Dialogi.WyborSkladnikowWariantu;
  if (!tytul.empty()) f.SetCaption(tytul);
  PrzygotujDialog(w, f);
  const int wynik = f.ShowModal();
  if (!f.Wybor) w.WariantyEdytowane.clear();
  return wynik;
}

}  // namespace

int ListaAtrybutowPNB(Wyniki& w, bool podglad) {
  std::string t = "Mnożniki i atrybuty";
  if (RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::StatykaLiniowa) t += " dla PN-B";
  return PokazListe(w, false, podglad, t);
}

int ListaAtrybutowPNEN(Wyniki& w, bool podglad) { return PokazListe(w, true, podglad, ""); }

}  // namespace qd6::wyniki

// ---------------------------------------------------------------- saved sets

namespace qd6::wyniki {

namespace {

// Set n's files: the header record with the description (at most 40
// characters), then every variant's record; and the EN factors.
bool ZapiszZestaw(Wyniki& w, int n, const std::string& opis) {
  const std::string nr = std::to_string(n);
  std::vector<TSchematObciazen> z(1, TSchematObciazen{});
  z[0].Nazwa.Ustaw(opis.substr(0, std::min<std::size_t>(opis.size(), 40)));
  z.insert(z.end(), w.SchematyWariantow.begin(), w.SchematyWariantow.end());
  if (w.Plik("WA" + nr, sizeof(TSchematObciazen)).ZapiszWszystkie(z) != StanPliku::Ok) {
    Komunikat(w, "BŁĄD", "Nie można zapisać pliku", w.Sciezka("WA" + nr));
    return false;
  }
  if (w.Plik("AE" + nr, sizeof(TWspolczynnikiEN)).ZapiszWszystkie(w.MnoznikiWariantowEN) != StanPliku::Ok) {
    Komunikat(w, "BŁĄD", "Nie można zapisać pliku", w.Sciezka("AE" + nr));
    return false;
  }
  return true;
}

}  // namespace

TFormOpisZes::TFormOpisZes() : Form("TFormOpisZes") {
  SetCaption("Opis zestawu atrybutów i mnożników.");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SpeedButton1.SetCaption("Zapisz zestaw");
  SpeedButton1.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  // The description over its two buttons, each half the width.
  ui::Describe(*this, {ui::Chars(EditOpis, 44).Fill(),
                       ui::Row{ui::Item(&SpeedButton1).MinWidth(150).Fill(), ui::Item(&SpeedButtonAnuluj).MinWidth(150).Fill()}});
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

void TFormListaAtryb::SpeedButtonZapClick() {
  Wyniki& w = w_;
  // The saved sets that exist, each under its description; a new one while
  // fewer than five are kept.
  ui::MenuItem* pozycje[5] = {&Zestaw_1, &Zestaw_2, &Zestaw_3, &Zestaw_4, &Zestaw_5};
  for (int n = 1; n <= 5; ++n) {
    PlikZadania wa = w.Plik("WA" + std::to_string(n), sizeof(TSchematObciazen));
    TSchematObciazen h{};
    const bool jest = wa.Istnieje() && wa.Czytaj(0, h) == StanPliku::Ok;
    pozycje[n - 1]->SetVisible(jest);
    if (jest) pozycje[n - 1]->SetCaption(std::to_string(n) + "." + h.Nazwa.Tekst());
  }
  NowyZestaw.SetVisible(!w.Plik("WA5", sizeof(TSchematObciazen)).Istnieje());
  SpeedButtonZap.SetVisible(false);
  const ui::TPoint m = ui::Mouse().CursorPos();
  PopupMenuZest.Popup(m.X, m.Y);
}

void TFormListaAtryb::ZestawBazowyClick() {
  if (!Komunikat(w_, "PYTANIE", "Chcesz zmienić zestaw bazowy mnożników i atrybutów?", "", "Tak", "Nie")) return;
  (void)ZapiszZestaw(w_, 0, "Zestaw Bazowy");  // its message is shown
}

void TFormListaAtryb::NowyZestawClick() {
  Wyniki& w = w_;
  // The number counts the sets kept, not the first gap.
  int n = 1;
  for (int k = 1; k <= 4; ++k)
    if (w.Plik("WA" + std::to_string(k), sizeof(TSchematObciazen)).Istnieje()) ++n;
  TFormOpisZes d;
  const ui::TPoint m = ui::Mouse().CursorPos();
  d.SetLeft(m.X);
  d.SetTop(m.Y);
  d.EditOpis.SetText("Zestaw nr: " + std::to_string(n));
  if (d.ShowModal() != ui::mrOk) return;
  const std::string opis = d.EditOpis.Text();
  if (n == 1) SetCaption("Lista mnożników i atrybutów wg PN-EN (" + opis.substr(0, std::min<std::size_t>(opis.size(), 40)) + ")");
  if (ZapiszZestaw(w, n, opis)) BajtNaglowka(w.NaglowekZadania, OgZestawAtrybutow) = static_cast<std::uint8_t>(n);
}

}  // namespace qd6::wyniki

// ---------------------------------------------------------------- printing

namespace qd6::wyniki {

TLista ListaDoDrukuAtrybutow(const Wyniki& w, const std::string& tytul, const TListaAtrybutow& l) {
  TLista d;
  std::string t = tytul + "; ";
  const UstawieniaWynikow& m = w.Menu;
  if (w.BiezacyWariant <= 0) {
    const bool sumowanie = m.SumujObw && !m.WyborKombEN && !m.AutomatEN;
    const bool stale = !m.SumujObw && !m.WyborKombEN && !m.AutomatEN;
    t += std::string("obwiednia ") +
         (m.SumujObw ? "przez sumowanie" : m.WyborKombEN ? "kombinacje EN" : m.AutomatEN ? "automat EN" : "wybór ze stałych") +
         " (" + ((sumowanie || stale) && m.CharakterObw ? "charakterystyczne" : "obliczeniowe") + ")";
  } else {
    const std::size_t v = static_cast<std::size_t>(w.BiezacyWariant);
    const std::string nazwa = v <= w.SchematyWariantow.size() ? w.SchematyWariantow[v - 1].Nazwa.Tekst() : "";
    t += "wariant: " + std::to_string(w.BiezacyWariant) + " (" + (nazwa.empty() ? "" : nazwa + "-") +
         (m.CharakterWar ? "charakterystyczne" : "obliczeniowe") + ")";
  }
  d.Tytul = t;
  d.PelnyTytul = true;
  // The titles in one heading, each padded on the left to its column.
  std::string naglowek;
  for (std::size_t k = 0; k < l.Tytuly.size(); ++k) {
    const int szer = k < l.Szerokosci.size() ? l.Szerokosci[k] : 0;
    const int braki = szer - static_cast<int>(LiczbaZnakow(l.Tytuly[k]));
    naglowek += std::string(static_cast<std::size_t>(std::max(0, braki)), ' ') + l.Tytuly[k];
  }
  d.Naglowki[0] = naglowek;
  d.Szerokosci[0] = static_cast<int>(LiczbaZnakow(naglowek));
  d.LiczbaKolumn = 1;
  d.Max = l.Wiersze;
  return d;
}

void TFormListaAtryb::SpeedButtonDrukujClick() {
  Wyniki& w = w_;
  const TLista l = ListaDoDrukuAtrybutow(w, Caption(), Lista);
  if (!OpisWydrukuListy(w, l)) return;
  ui::Printer& p = ui::GetPrinter();
  if (!p.Printing()) {
    p.Title = Caption();
    ui::PrintDialog dialog;
    if (!dialog.Execute()) return;
  }
  if (!DrukujListe(w, l) && !p.Printing()) Komunikat(w_, "BŁĄD", "Nie można rozpocząć wydruku", p.OutputFileName());
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {

void TFormListaAtryb::SpeedButtonFormatClick() {
  Wyniki& w = w_;
  // The rows are a list: the dialog sets the list decimals.
  const bool otwarta = w.Listy.OknoListyOtwarte;
  w.Listy.OknoListyOtwarte = true;
  static_cast<void>(PokazFormatLiczb(w));  // a cancelled dialog leaves the decimals as they were
  w.Listy.OknoListyOtwarte = otwarta;
  if (w.NaglowekZadania.MiejscaListy == 0) {
    Komunikat(w, "INFORMACJA", "Przyjęto format zmienny");
    w.NaglowekZadania.MiejscaListy = -1;
  }
  WypelnijListe();
  ButtonOK.SetFocus();
}

void TFormListaAtryb::SpeedButtonListaClick() {
  Wyniki& w = w_;
  const int i = CheckListBox.ItemIndex();
  if (i < 0 || static_cast<std::size_t>(i) >= Lista.Warianty.size()) return;
  const std::int32_t poprzedni = w.BiezacyWariant;
  w.BiezacyWariant = Lista.Warianty[static_cast<std::size_t>(i)];
  PokazListeSkladnikow(w);
  w.BiezacyWariant = poprzedni;
}

namespace {

const ui::FormRegistration kRejestracjaListyAtrybutow{"Varnel6", "TFormListaAtryb", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<TFormListaAtryb>(w); });
}};
// With the edit, components and save buttons a ticked row and an edit show.
const ui::FormRegistration kRejestracjaListyAtrybutowCalej{"Varnel6", "TFormListaAtryb/wszystko widoczne", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    auto f = std::make_unique<TFormListaAtryb>(w);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f->SpeedButtonEdytuj, &f->SpeedButtonLista, &f->SpeedButtonZap})
      c->SetVisible(true);
    return f;
  });
}};
const ui::FormRegistration kRejestracjaOpisuZestawu{"Varnel6", "TFormOpisZes", [] { return ui::MakeSample<TFormOpisZes>(); }};

}  // namespace

}  // namespace qd6::wyniki
