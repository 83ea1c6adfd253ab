// The section pages of the main window: their families, series and size
// lists, the captions of their fields, and the selection record written from
// their controls before every rebuild.
#include <algorithm>
#include <cstring>

#include "sections/okno/okno_sekvio.h"

namespace qd6::sekvio {

const std::vector<std::string> kSerieDwuteownikow = {
    "Normalny", "IPE", "HEAA", "HEA", "HEB", "HEM", "HE", "HD", "HL", "HP", "IPEo,v", "IPEa", "IPE 750", "wg GOST"};
const std::vector<std::string> kSerieCeownikow = {"Normalny", "CE", "UAP", "UAE", "wg GOST"};

namespace {

const char* const kRodzinyRownoleglych[] = {"", "IPE", "HEAA", "HEA", "HEB", "HEM", "HE", "HD", "HL", "HP",
                                            "IPE", "IPE", "IPE"};
const char* const kRodzinySpawanych[] = {"IPBS", "HKS", "IKS", "IKSH", "WT"};

// A size list: the family of the base, how its names split into the two
// lists, and which names belong to the series (a prefix or suffix the
// generator adds back).
struct TLista {
  std::string Rodzina;
  char Separator = 0;     // 0: one list
  std::string Przedrostek;  // names start with it; removed for the list
  std::string Przyrostek;   // names end with it; removed for the list
  bool TylkoCyfry = false;  // names of plain sizes only
  std::vector<std::string> Stale;  // a fixed list instead of the base
  std::vector<std::string> StaleDrugie;
};

bool KonczySie(const std::string& s, const std::string& k) {
  return s.size() >= k.size() && s.compare(s.size() - k.size(), k.size(), k) == 0;
}

// The list of a rolled I of series w (page 0, the half I and the sets).
TLista ListaDwuteownika(int w) {
  TLista l;
  if (w == 0) {
    l.Rodzina = "2TPN";
    l.TylkoCyfry = true;
  } else if (w == 13) {
    l.Rodzina = "2TGO";
  } else if (w >= 1 && w <= 12) {
    l.Rodzina = kRodzinyRownoleglych[w];
    if (w == 1) l.TylkoCyfry = true;
    if (w >= 6 && w <= 9) l.Separator = 'x';
    if (w == 11) l.Przyrostek = "a";
    if (w == 12) l.Przedrostek = "750x";
  }
  return l;
}

TLista ListaCeownika(int w) {
  TLista l;
  const char* r[] = {"CPN", "CE", "UAP", "UAE", "CGO"};
  if (w >= 0 && w <= 4) l.Rodzina = r[w];
  if (w == 0) l.TylkoCyfry = true;
  return l;
}

TLista ListaRury() { return {"RO", 'x', "", "", false, {}, {}}; }

std::vector<std::string> Pozycje(const std::vector<std::string>& t) {
  std::vector<std::string> p;
  for (const auto& s : t) p.push_back(" " + s);
  return p;
}

void Wypelnij(ui::ComboBox& c, const std::vector<std::string>& pozycje) {
  const std::string stary = c.Text();
  if (c.Items().Items() == pozycje) return;
  c.Items().Clear();
  for (const auto& p : pozycje) c.Items().Add(p);
  const int i = c.Items().IndexOf(stary);
  c.SetItemIndex(i >= 0 ? i : (pozycje.empty() ? -1 : 0));
}

// Fills the two combo boxes from the list description.
void WypelnijListe(TStanSekvio& st, const TLista& l, ui::ComboBox& pierwsza, ui::ComboBox* druga) {
  std::vector<std::string> nazwy;
  if (!l.Stale.empty()) {
    Wypelnij(pierwsza, Pozycje(l.Stale));
    if (druga) Wypelnij(*druga, Pozycje(l.StaleDrugie));
    return;
  }
  for (std::string n : NazwyProfili(st, l.Rodzina)) {
    if (!l.Przedrostek.empty()) {
      if (n.rfind(l.Przedrostek, 0) != 0) continue;
      n.erase(0, l.Przedrostek.size());
    }
    if (!l.Przyrostek.empty()) {
      if (!KonczySie(n, l.Przyrostek)) continue;
      n.resize(n.size() - l.Przyrostek.size());
    }
    if (l.TylkoCyfry && (n.empty() || !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; })))
      continue;
    nazwy.push_back(n);
  }
  if (l.Separator == 0) {
    Wypelnij(pierwsza, Pozycje(nazwy));
    if (druga) Wypelnij(*druga, {});
    return;
  }
  std::vector<std::string> pierwsze;
  for (const auto& n : nazwy) {
    std::string a, b;
    RozdzielNazwe(n, l.Separator, a, b);
    if (std::find(pierwsze.begin(), pierwsze.end(), a) == pierwsze.end()) pierwsze.push_back(a);
  }
  Wypelnij(pierwsza, Pozycje(pierwsze));
  if (!druga) return;
  std::string wybrana = pierwsza.Text();
  UsunJednostke(wybrana);
  std::vector<std::string> drugie;
  for (const auto& n : nazwy) {
    std::string a, b;
    RozdzielNazwe(n, l.Separator, a, b);
    if (a == wybrana) drugie.push_back(b);
  }
  Wypelnij(*druga, Pozycje(drugie));
}

void Pozycje(ui::RadioGroup& g, const std::vector<std::string>& p) {
  if (g.Items().Items() == p) return;
  g.Items().Clear();
  for (const auto& s : p) g.Items().Add(s);
  g.SetItemIndex(0);
}

int Indeks(const ui::ItemsControl& c) { return std::max(c.ItemIndex(), 0); }

// A field's text for the selection: empty when the field is hidden.
std::string Pole(const ui::Edit& e) { return e.Visible() ? e.Text() : std::string(); }

}  // namespace

void RozdzielNazwe(const std::string& nazwa, char separator, std::string& pierwsza, std::string& druga) {
  const std::size_t p = nazwa.rfind(separator);
  if (p == std::string::npos) {
    pierwsza = nazwa;
    druga.clear();
    return;
  }
  pierwsza = nazwa.substr(0, p);
  druga = nazwa.substr(p + 1);
}

// ---------------------------------------------------------------- lists ---

void TSekvio::WypelnijListy() {
  const int strona = PageControl1.ActivePageIndex();
  if (strona == 0) {
    const int r = Indeks(RadioGroupWalcowane), w = Indeks(RadioGroupSeria);
    TLista l;
    switch (r) {
      case 0:
      case 6: l = ListaDwuteownika(w); break;
      case 1: l = ListaCeownika(w); break;
      case 2: l = {"KWR", 'x', "", "", false, {}, {}}; break;
      case 3: l = {"KWN", 'x', "", "", false, {}, {}}; break;
      case 4: l.Rodzina = "TW"; break;
      case 5: l.Rodzina = "TN"; break;
      case 7: l.Rodzina = CheckBoxPocieniony.Checked() ? "ZDIN" : "ZPN"; break;
      case 8: l = ListaRury(); break;
    }
    WypelnijListe(st_, l, ComboBoxRozmiar, &ComboBoxGrubosc);
    ComboBoxGrubosc.SetVisible(l.Separator != 0);
    LabelGrubosc.SetVisible(l.Separator != 0);
  } else if (strona == 1) {
    const int r = Indeks(RadioGroupSpawane);
    TLista l;
    if (r <= 4) {
      l.Rodzina = kRodzinySpawanych[r];
      if (r >= 1) l.Separator = '-';
    } else if (r == 5) {
      const int s = Indeks(RadioGroupSeriaAz);
      l = s == 0 ? ListaDwuteownika(0) : s == 1 ? ListaDwuteownika(1) : ListaDwuteownika(4);
    } else {
      l = ListaRury();
    }
    WypelnijListe(st_, l, ComboBoxRozmiarS, &ComboBoxDrugiS);
    ComboBoxDrugiS.SetVisible(l.Separator != 0);
  } else if (strona == 2) {
    const int w = Indeks(RadioGroupGiete);
    TLista l;
    l.Separator = 'x';
    const char* r[] = {"CGa", "CGb", "CG4", "KRga", "KRgb", "KNga", "KNgb", "K3G", "Z4G", "KAP", "", "RKg", "RPg"};
    l.Rodzina = r[w];
    if (w <= 1) l.Separator = 0;
    if (w == 8 && Indeks(RadioGroup4C) == 1) l.Rodzina = "Z4G2";
    if (w == 10) {
      // The manufacturer's sigma series: heights and wall thicknesses.
      l.Stale = {"140", "170", "200", "230", "260", "300"};
      l.StaleDrugie = {"1,5", "2", "2,5", "3"};
    }
    WypelnijListe(st_, l, ComboBoxRozmiarG, &ComboBoxGruboscG);
    ComboBoxGruboscG.SetVisible(l.Separator != 0 && !TrybWymiarow);
  } else if (strona == 3) {
    const int r = Indeks(RadioGroupZestawy), w = Indeks(RadioGroupSeriaZ), b = Indeks(RadioGroupWykonanie);
    TLista l;
    switch (r) {
      case 0:
        if (b == 1) {
          l.Rodzina = kRodzinySpawanych[std::min(w, 4)];
          if (w >= 1) l.Separator = '-';
        } else {
          l = ListaDwuteownika(w);
        }
        break;
      case 1:
        if (b == 1) {
          l.Rodzina = w == 0 ? "CGa" : w == 1 ? "CGb" : "CG4";
          if (w == 2) l.Separator = 'x';
        } else {
          l = ListaCeownika(w);
        }
        break;
      case 2: l = {b == 1 ? (w == 0 ? "KRga" : "KRgb") : "KWR", 'x', "", "", false, {}, {}}; break;
      case 3: l = {b == 1 ? (w == 0 ? "KNga" : "KNgb") : "KWN", 'x', "", "", false, {}, {}}; break;
      case 4: l = ListaRury(); break;
      case 5: l = {"RKg", 'x', "", "", false, {}, {}}; break;
      case 6: l = {"RPg", 'x', "", "", false, {}, {}}; break;
    }
    WypelnijListe(st_, l, ComboBoxRozmiarZ, &ComboBoxGruboscZ);
    ComboBoxGruboscZ.SetVisible(l.Separator != 0);
  }
}

// The series, options and fields that a family shows.
void TSekvio::ZmianaRodziny() {
  const int strona = PageControl1.ActivePageIndex();
  if (strona == 0) {
    const int r = Indeks(RadioGroupWalcowane);
    if (r == 0 || r == 6)
      Pozycje(RadioGroupSeria, kSerieDwuteownikow);
    else if (r == 1)
      Pozycje(RadioGroupSeria, kSerieCeownikow);
    else
      Pozycje(RadioGroupSeria, {"Katalog"});
    const int w = Indeks(RadioGroupSeria);
    const bool pocieniony = ((r == 0 || r == 1 || r == 6) && w == 0) || r == 7;
    CheckBoxPocieniony.SetVisible(pocieniony);
    CheckBoxPocieniony.SetCaption(r == 7 ? "wg DIN" : "Pocieniony");
    LabelRozmiar.SetCaption(r == 8 ? "Średnica" : "Rozmiar");
    LabelGrubosc.SetCaption(r == 8 || r == 2 || r == 3 ? "Grubość" : "Ciężar");
  } else if (strona == 1) {
    const int r = Indeks(RadioGroupSpawane);
    RadioGroupSeriaAz.SetVisible(r == 5);
    RadioGroupAzur.SetVisible(r == 5);
    ComboBoxSrodnik.SetVisible(r == 4);
  } else if (strona == 2) {
    UstawEtykietyGietych();
  } else if (strona == 3) {
    const int r = Indeks(RadioGroupZestawy);
    if (r == 0)
      Pozycje(RadioGroupSeriaZ, kSerieDwuteownikow);
    else if (r == 1)
      Pozycje(RadioGroupSeriaZ, {"Normalny", "CE", "UAP", "UAE", "wg GOST"});
    else if (r == 2 || r == 3)
      Pozycje(RadioGroupSeriaZ, {"Rm<500MPa", "Rm>500MPa"});
    else
      Pozycje(RadioGroupSeriaZ, {"Katalog"});
    Pozycje(RadioGroupWykonanie, r == 0 ? std::vector<std::string>{"Walcowane", "Spawane"}
                                 : r <= 3 ? std::vector<std::string>{"Walcowane", "Gięte"}
                                          : std::vector<std::string>{"Katalog"});
    // Arrangements per family (the picture buttons of the page).
    const int uklady[] = {3, 3, 7, 11, 4, 2, 3};
    std::vector<std::string> u;
    for (int i = 1; i <= uklady[r]; ++i) u.push_back(std::to_string(i));
    Pozycje(RadioGroupUklad, u);
    CheckBoxPocienione.SetVisible(r <= 1);
  } else if (strona == 4) {
    UstawEtykietyProstych();
  } else if (strona == 8) {
    UstawEtykietyDrewna();
  } else if (strona == 9) {
    UstawEtykietyZelbetu();
  }
  WypelnijListy();
}

// --------------------------------------------------------------- captions --

namespace {
struct TPoleStrony {
  int Tekst;        // 1..8, 0 hidden
  const char* Opis;
  double Domyslna;  // mm or cm
};
}  // namespace

void TSekvio::UstawEtykietyProstych() {
  const int r = Indeks(RadioGroupProste);
  // Variants of the families.
  switch (r) {
    case 1: Pozycje(RadioGroupWariantP, {"Kołowy", "Eliptyczny"}); break;
    case 2: Pozycje(RadioGroupWariantP, {"Okrągła", "Eliptyczna", "Kwadratowa", "Prostokątna"}); break;
    case 4: Pozycje(RadioGroupWariantP, {"Bisymet.", "Monosymet.", "Z ukosami"}); break;
    case 5: Pozycje(RadioGroupWariantP, {"Bisymet.", "Monosymet."}); break;
    case 8: Pozycje(RadioGroupWariantP, {"Prosty", "Złożony"}); break;
    default: Pozycje(RadioGroupWariantP, {"-"}); break;
  }
  RadioGroupWariantP.SetVisible(RadioGroupWariantP.Items().Count() > 1);
  const int w = Indeks(RadioGroupWariantP);
  // Captions of the eight fields (texts 1..8); an empty caption hides it.
  std::array<const char*, 8> c{};
  switch (r) {
    case 0: c = {"Wysokość", "Szerokość"}; break;
    case 1:
      if (w == 0) c = {"Średnica"};
      else c = {"Szerokość", "Wysokość"};
      break;
    case 2:
      if (w == 0) c = {"Średnica", "Grubość"};
      else if (w == 1) c = {"Szerokość", "Wysokość", nullptr, nullptr, "Grubość"};
      else if (w == 2) c = {"Bok", "Grubość", nullptr, nullptr, "Promień"};
      else c = {"Wysokość", "Grubość", "Szerokość", nullptr, "Promień"};
      break;
    case 3: c = {"Promień wew.", "Grubość", "Kąt łuku [°]"}; break;
    case 4:
      if (w == 0) c = {"Wysokość", "Gr. środnika", "Szerokość", nullptr, "Gr. pasów"};
      else c = {"Wysokość", "Gr. środnika", "Szer. górna", "Szer. dolna", "Gr. górna", "Gr. dolna",
                w == 2 ? "Ukos górą" : nullptr, w == 2 ? "Ukos dołem" : nullptr};
      break;
    case 5:
      if (w == 0) c = {"Wysokość", "Gr. środników", "Szerokość", nullptr, "Gr. pasów", nullptr, "Rozstaw"};
      else c = {"Wysokość", "Gr. środników", "Szer. górna", "Szer. dolna", "Gr. górna", "Gr. dolna",
                "Rozstaw górą", "Rozstaw dołem"};
      break;
    case 6: c = {"Wysokość", "Gr. środnika", "Szerokość", "Wcięcie", "Gr. pasów"}; break;
    case 7: c = {"Wysokość", "Gr. środnika", "Szerokość", nullptr, "Gr. pasa"}; break;
    case 8:
      if (w == 0) c = {"Wysokość", "Grubość", "Szerokość", nullptr, "Grubość"};
      else c = {"Wysokość", "Grubość", "Szerokość", "Szerokość", "Grubość", "Grubość", "Wysokość", "Grubość"};
      break;
    case 9: c = {"Wysokość", "Grubość pionu", "Szerokość", nullptr, "Grubość poziomu"}; break;
  }
  for (int i = 0; i < 8; ++i) {
    const bool widoczne = c[static_cast<std::size_t>(i)] != nullptr;
    LabelP[static_cast<std::size_t>(i)]->SetVisible(widoczne);
    EditP[static_cast<std::size_t>(i)]->SetVisible(widoczne);
    if (widoczne) LabelP[static_cast<std::size_t>(i)]->SetCaption(c[static_cast<std::size_t>(i)]);
  }
  const bool okragly = (r == 1 && w == 0) || (r == 2 && w == 0);
  CheckBoxScisle.SetVisible(okragly);
  EditGg.SetVisible(okragly && !CheckBoxScisle.Checked());
  CheckBoxZmienny.SetVisible(r == 2 && w == 3);
}

// Dimension-mode fields of the cold-formed shapes: the text each field
// fills and its caption, in the order the generators list them.
namespace {
const std::vector<TPoleStrony>& PolaGietych(int ksztalt) {
  static const std::vector<TPoleStrony> t[13] = {
      {{4, "h", 100}, {3, "b", 50}, {2, "t", 2}, {7, "r [mm]", 3}},
      {{4, "h", 100}, {3, "b", 50}, {2, "t", 2}, {7, "r [mm]", 3}},
      {{4, "h", 100}, {3, "b", 50}, {7, "c", 15}, {2, "t", 2}, {6, "r / t", 1.5}},
      {{1, "h", 50}, {4, "b", 50}, {2, "t", 3}, {5, "r [mm]", 3}},
      {{1, "h", 50}, {4, "b", 50}, {2, "t", 3}, {5, "r [mm]", 3}},
      {{1, "h", 80}, {4, "b", 50}, {2, "t", 3}, {5, "r [mm]", 3}},
      {{1, "h", 80}, {4, "b", 50}, {2, "t", 3}, {5, "r [mm]", 3}},
      {{1, "a", 50}, {3, "c", 15}, {2, "t", 2}, {5, "r [mm]", 3}},
      {{1, "h", 200}, {6, "b1", 60}, {5, "b2", 70}, {7, "c1", 20}, {3, "c2", 20}, {2, "t", 2}, {8, "r / t", 1.5}},
      {{1, "h", 60}, {3, "b", 60}, {4, "c", 30}, {2, "t", 1.5}, {8, "r / t", 1.5}},
      {{1, "h", 200}, {3, "b", 70}, {4, "s", 90}, {5, "c", 16}, {6, "d", 25}, {2, "t", 2}, {8, "r [mm]", 5}},
      {{1, "b", 100}, {2, "t", 4}, {5, "r / t", 1.5}},
      {{1, "b", 100}, {3, "h", 200}, {2, "t", 4}, {5, "r / t", 1.5}},
  };
  return t[std::clamp(ksztalt, 0, 12)];
}
}  // namespace

void TSekvio::UstawEtykietyGietych() {
  const int k = Indeks(RadioGroupGiete);
  const auto& pola = PolaGietych(k);
  const bool dwaPoPare = k == 2 || k == 8 || k == 10;
  RadioGroup4C.SetVisible(dwaPoPare);
  ComboBoxRozmiarG.SetVisible(!TrybWymiarow);
  for (std::size_t i = 0; i < 7; ++i) {
    const bool widoczne = TrybWymiarow && i < pola.size();
    LabelG[i]->SetVisible(widoczne);
    EditG[i]->SetVisible(widoczne);
    if (widoczne) {
      LabelG[i]->SetCaption(pola[i].Opis);
      if (EditG[i]->Text().empty()) EditG[i]->SetText(FormatujWymiar(0, 0, 0, pola[i].Domyslna));
    }
  }
}

namespace {
// A dimension field of a page shown with its name (the symbol and unit of
// the dimension in the shape's sketch), or hidden with it when the shape
// has no such dimension (nullptr).
void OpiszPoleStrony(ui::Label& l, ui::Edit& e, const char* opis) {
  const bool widoczne = opis != nullptr;
  e.SetVisible(widoczne);
  l.SetVisible(widoczne);
  if (widoczne) l.SetCaption(opis);
}
}  // namespace

void TSekvio::UstawEtykietyDrewna() {
  const int r = Indeks(RadioGroupDrewno);
  const bool zlozony = r >= 2 && r <= 6;
  const bool trzyCzesci = r >= 3 && r <= 6;
  // A single board or log names its own dimensions; a built-up section
  // numbers them by its part (1 the top flange, 2 the web, 3 the bottom
  // flange); spaced boards are boards of one size and their gap.
  OpiszPoleStrony(LabelH1, EditH1, zlozony ? "h1 [cm]" : nullptr);
  OpiszPoleStrony(LabelB1, EditB1, zlozony ? "b1 [cm]" : nullptr);
  OpiszPoleStrony(LabelH2, EditH2, r == 1 ? "d [cm]" : zlozony ? "h2 [cm]" : "h [cm]");
  OpiszPoleStrony(LabelB2, EditB2, r == 1 ? nullptr : zlozony ? "b2 [cm]" : "b [cm]");
  OpiszPoleStrony(LabelH3, EditH3, trzyCzesci ? "h3 [cm]" : nullptr);
  // The box with its flanges between the webs has the top flange's width
  // below too: no field of its own.
  OpiszPoleStrony(LabelB3, EditB3, trzyCzesci && r != 6 ? "b3 [cm]" : nullptr);
  OpiszPoleStrony(LabelAdr, EditAdr, r == 5 || r >= 7 ? "a [cm]" : nullptr);
  SpeedButtonKlasa1.SetVisible(zlozony);
  SpeedButtonKlasa3.SetVisible(trzyCzesci);
  OpiszPoleStrony(LabelDl, EditDl, zlozony ? "L [m]" : nullptr);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&RadioButtonKlej, &RadioButtonGwozdzie})
    c->SetVisible(zlozony);
  const bool gwozdzie = zlozony && RadioButtonGwozdzie.Checked();
  OpiszPoleStrony(LabelD1, EditD1, gwozdzie ? "d1 [mm]" : nullptr);
  OpiszPoleStrony(LabelS1, EditS1, gwozdzie ? "s1 [mm]" : nullptr);
  CheckBoxOtw1.SetVisible(gwozdzie);
  OpiszPoleStrony(LabelD3, EditD3, gwozdzie && r >= 3 ? "d3 [mm]" : nullptr);
  OpiszPoleStrony(LabelS3, EditS3, gwozdzie && r >= 3 ? "s3 [mm]" : nullptr);
  CheckBoxOtw3.SetVisible(gwozdzie && r >= 3);
}

void TSekvio::UstawEtykietyZelbetu() {
  const int r = Indeks(RadioGroupZelbet);
  // 0 rectangle, 1 square, 2 circle, 3 top tee, 4 bottom tee, 5 double
  // tee, 6 double tee with haunches.
  const bool prosty = r <= 2;
  OpiszPoleStrony(LabelHz, EditHz, r == 1 ? nullptr : r == 2 ? "D [cm]" : prosty ? "h [cm]" : "H [cm]");
  OpiszPoleStrony(LabelBz, EditBz, r == 2 ? nullptr : r == 1 ? "a [cm]" : prosty ? "b [cm]" : "bw [cm]");
  const bool gorna = r == 3 || r == 5 || r == 6, dolna = r >= 4;
  OpiszPoleStrony(LabelGz, EditGz, gorna ? "bt [cm]" : nullptr);
  OpiszPoleStrony(LabelHgz, EditHgz, gorna ? "ht [cm]" : nullptr);
  OpiszPoleStrony(LabelDz, EditDz, dolna ? "bb [cm]" : nullptr);
  OpiszPoleStrony(LabelHdz, EditHdz, dolna ? "hb [cm]" : nullptr);
  OpiszPoleStrony(LabelSgz, EditSgz, r == 6 ? "st [cm]" : nullptr);
  OpiszPoleStrony(LabelSdz, EditSdz, r == 6 ? "sb [cm]" : nullptr);
}

// --------------------------------------------------------------- selection --

void TSekvio::WyborZKontrolek(TWyborPrzekroju& w) {
  const std::uint8_t przelacznik = st_.WyborPrzekroju.Przelacznik;
  std::memset(static_cast<void*>(&w), 0, sizeof w);
  w.Przelacznik = przelacznik;
  const int strona = PageControl1.ActivePageIndex();
  w.Rodzaj = static_cast<StronaPrzekroju>(strona);
  auto tekst = [&w](int k, const std::string& t) { UstawTekstWyboru(w, k, t); };
  switch (strona) {
    case 0: {
      w.Rodzina = Indeks(RadioGroupWalcowane);
      w.Wariant = RadioGroupSeria.Items().Count() > 1 ? Indeks(RadioGroupSeria) : 0;
      w.OpcjaA = CheckBoxPocieniony.Visible() && CheckBoxPocieniony.Checked() ? 1 : 0;
      tekst(1, ComboBoxRozmiar.Text());
      if (ComboBoxGrubosc.Visible()) tekst(2, ComboBoxGrubosc.Text());
      w.IndeksListy1 = ComboBoxRozmiar.ItemIndex();
      w.IndeksListy2 = ComboBoxGrubosc.ItemIndex();
      break;
    }
    case 1: {
      w.Rodzina = Indeks(RadioGroupSpawane);
      if (w.Rodzina <= 4) w.Wariant = w.Rodzina;
      if (w.Rodzina == 5) {
        w.Wariant = Indeks(RadioGroupSeriaAz);
        w.OpcjaB = Indeks(RadioGroupAzur);
      }
      tekst(1, ComboBoxRozmiarS.Text());
      if (ComboBoxDrugiS.Visible()) tekst(2, ComboBoxDrugiS.Text());
      if (w.Rodzina == 4) tekst(3, ComboBoxSrodnik.Text());
      break;
    }
    case 2: {
      w.Wariant = Indeks(RadioGroupGiete);
      const int pojedynczy = Indeks(RadioGroup4C);
      if (TrybWymiarow) {
        w.OpcjaC = 1;
        if (w.Wariant >= 10) w.Rodzina = 2;
        const auto& pola = PolaGietych(w.Wariant);
        for (std::size_t i = 0; i < pola.size() && i < 7; ++i)
          tekst(pola[i].Tekst, FormatujWymiar(0, 0, 0, TekstNaLiczbeObliczen(EditG[i]->Text())));
        // The lipped channel names itself by the first text: its height.
        if (w.Wariant == 2) tekst(1, TekstWyboru(w, 4));
        if (w.Wariant == 2 || w.Wariant == 10) w.OpcjaA = pojedynczy;
      } else {
        tekst(1, ComboBoxRozmiarG.Text());
        if (ComboBoxGruboscG.Visible()) tekst(2, ComboBoxGruboscG.Text());
        if (w.Wariant == 2 || w.Wariant == 8) w.OpcjaA = pojedynczy;
        if (w.Wariant == 10) w.OpcjaA = Element(st_, 0).KodyRodzaju[3];
      }
      break;
    }
    case 3: {
      w.Rodzina = Indeks(RadioGroupZestawy);
      w.Wariant = RadioGroupSeriaZ.Items().Count() > 1 ? Indeks(RadioGroupSeriaZ) : 0;
      w.OpcjaA = CheckBoxPocienione.Visible() && CheckBoxPocienione.Checked() ? 1 : 0;
      w.OpcjaB = RadioGroupWykonanie.Items().Count() > 1 ? Indeks(RadioGroupWykonanie) : 0;
      w.OpcjaC = Indeks(RadioGroupUklad) + 1;
      tekst(1, ComboBoxRozmiarZ.Text());
      if (ComboBoxGruboscZ.Visible()) tekst(2, ComboBoxGruboscZ.Text());
      tekst(3, EditUkladH.Text());
      tekst(4, EditUkladV.Text());
      break;
    }
    case 4: {
      w.Rodzina = Indeks(RadioGroupProste);
      w.Wariant = RadioGroupWariantP.Visible() ? Indeks(RadioGroupWariantP) : 0;
      for (int i = 0; i < 8; ++i) tekst(i + 1, Pole(*EditP[static_cast<std::size_t>(i)]));
      break;
    }
    case 5: {
      tekst(3, EditX.Text());
      tekst(4, EditY.Text());
      tekst(5, EditObrot.Text());
      tekst(10, EditE_E.Text());
      w.LustroX = CheckBoxLustroX.Checked() ? 1 : 0;
      w.LustroY = CheckBoxLustroY.Checked() ? 1 : 0;
      break;
    }
    case 6: {
      tekst(3, EditXD.Text());
      tekst(4, EditYD.Text());
      tekst(5, EditObrotD.Text());
      break;
    }
    case 7: {
      tekst(4, EditYZ.Text());
      tekst(5, EditObrotZ.Text());
      break;
    }
    case 8: {
      w.Rodzina = Indeks(RadioGroupDrewno);
      const int r = w.Rodzina;
      if (r == 0) {
        tekst(1, EditH2.Text());
        tekst(2, EditB2.Text());
      } else if (r == 1) {
        tekst(1, EditH2.Text());
      } else if (r <= 6) {
        tekst(1, EditH1.Text());
        tekst(2, EditB1.Text());
        tekst(3, EditH2.Text());
        tekst(4, EditB2.Text());
        if (r >= 3) {
          // The box with flanges between the webs takes the top flange width.
          tekst(6, r == 6 ? EditB1.Text() : EditB3.Text());
          tekst(8, EditH3.Text());
        }
        if (r == 5) tekst(9, EditAdr.Text());
      } else {
        tekst(1, EditH2.Text());
        tekst(2, EditB2.Text());
        tekst(9, EditAdr.Text());
      }
      // Every change of the timber page rebuilds: the classes and the
      // joints lie outside the selection.
      if (r >= 2) w.Przelacznik = w.Przelacznik ? 0 : 1;
      break;
    }
    case 9: {
      w.Rodzina = Indeks(RadioGroupZelbet);
      tekst(1, w.Rodzina == 1 ? EditBz.Text() : EditHz.Text());
      tekst(2, EditBz.Text());
      if (EditGz.Visible()) tekst(5, EditGz.Text());
      if (EditHgz.Visible()) tekst(7, EditHgz.Text());
      if (EditDz.Visible()) tekst(6, EditDz.Text());
      if (EditHdz.Visible()) tekst(8, EditHdz.Text());
      if (EditSgz.Visible()) tekst(3, EditSgz.Text());
      if (EditSdz.Visible()) tekst(4, EditSdz.Text());
      break;
    }
  }
}

// What the generators read of the window.
void TSekvio::KontrolkiDoOkna() {
  TOknoSekvio& o = st_.Okno;
  o.CheckBoxScisle = CheckBoxScisle.Checked();
  o.EditGg = EditGg.Text();
  o.CheckBoxZmienny = CheckBoxZmienny.Checked();
  o.LabelNazwa = LabelNazwa.Caption();
  o.EditGrubosc = EditGrubosc.Text();
  o.EditSzerokosc = EditSzerokosc.Text();
  o.CheckBoxObrZebra = CheckBoxObrZebra.Checked();
  o.TrybWymiarow = TrybWymiarow;
  o.RadioGroupGiete = Indeks(RadioGroupGiete);
  o.CheckBoxZamien = CheckBoxZamien.Checked();
  o.SpeedButtonKlasa1 = SpeedButtonKlasa1.Caption();
  o.SpeedButtonKlasaDr = SpeedButtonKlasaDr.Caption();
  o.SpeedButtonKlasa3 = SpeedButtonKlasa3.Caption();
  o.EditDl = EditDl.Text();
  o.RadioButtonGwozdzie = RadioButtonGwozdzie.Checked();
  o.EditD1 = EditD1.Text();
  o.EditS1 = EditS1.Text();
  o.CheckBoxOtw1 = CheckBoxOtw1.Checked();
  o.EditD3 = EditD3.Text();
  o.EditS3 = EditS3.Text();
  o.CheckBoxOtw3 = CheckBoxOtw3.Checked();
}

}  // namespace qd6::sekvio
