// The results window's start: its creation from the command line (the task
// bound and its header read, the window sized and placed, captions and menus
// by the model type) and its first activation (settings, the task and its
// results read, the first variant and layer, the warnings a solved task can
// carry).
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "komunikaty/kolor_nici.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "common/zadanie.h"
#include "platform/instalacja.h"
#include "platform/pliki.h"
#include "platform/pliki_tymczasowe.h"
#include "results/czytanie_zadania.h"
#include "results/odswiezanie.h"
#include "results/okno/menu_ikon_okna.h"
#include "results/okno/menu_pokazu_okna.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/grunt/fundamenty_okna.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/opis_wariantu.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_pretow.h"
#include "results/warianty.h"
#include "results/widok.h"
#include "results/wybor_luku.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {

const std::string kClose = std::string(KluczBazowy) + "\\CLOSE";
const std::string kVuroda = std::string(KluczBazowy) + "\\VURODA";
const std::string kMain = std::string(KluczBazowy) + "\\MAIN";

bool Flaga(const std::string& klucz, const std::string& nazwa, bool domyslna) {
  bool f = domyslna;
  if (!CzytajFlageRejestru(klucz, nazwa, f)) return domyslna;
  return f;
}

std::string Tekst(const std::string& klucz, const std::string& nazwa, const std::string& domyslny = "") {
  std::string t;
  if (!CzytajTekstRejestru(klucz, nazwa, t) || t.empty()) return domyslny;
  return t;
}

int Liczba(const std::string& klucz, const std::string& nazwa, int domyslna) {
  const std::string t = Tekst(klucz, nazwa);
  char* koniec = nullptr;
  const long v = std::strtol(t.c_str(), &koniec, 10);
  return t.empty() || koniec == t.c_str() ? domyslna : static_cast<int>(v);
}

const char* const kModele[10] = {"Model: KRATA PŁASKA", "Model: KRATA 3D",  "Model: BELKA PROSTA",
                                 "Model: RAMA PŁASKA",  "Model: RUSZT",     "Model: RAMA 3D",
                                 "Model: Osiowa Symetria", "Model: TARCZA", "Model: PŁYTA",
                                 "Model: OBIEKT3D"};

// The colour scale of maps and legends: entry i (0..19) of the tables below
// is colour 20 - i.
constexpr unsigned char kSkala[20][3] = {
    {255, 255, 0}, {255, 210, 0}, {255, 169, 0}, {255, 133, 0}, {255, 101, 0}, {255, 60, 0},  {229, 0, 0},
    {201, 0, 0},   {175, 0, 0},   {136, 0, 0},   {0, 0, 109},   {0, 0, 183},   {0, 0, 225},   {0, 59, 255},
    {0, 107, 255}, {0, 146, 255}, {0, 177, 255}, {0, 198, 255}, {0, 229, 255}, {150, 255, 255}};

std::int64_t Rekordow(const Wyniki& w, const char* rozszerzenie, std::size_t rozmiar) {
  return w.Plik(rozszerzenie, rozmiar).LiczbaRekordow();
}

}  // namespace

void TFormWyniki::FormCreate(const std::vector<std::string>& argumenty) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  SetColor(KolorTlaOkien());
  NaDole = Flaga(kClose, "NaDole", true);
  // The task and its folder; ".PRD" in the argument chooses the mode shapes.
  const std::string arg = argumenty.empty() ? std::string(ZadanieBezNazwy) : argumenty[0];
  RozbierzSciezkeZadania(arg, KatalogZadania, NazwaZadania);
  std::string plik = arg.substr(arg.find_last_of('/') == std::string::npos ? 0 : arg.find_last_of('/') + 1);
  for (char& c : plik) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const bool dynamika = plik.find(".PRD") != std::string::npos;
  Dynamika.SetChecked(dynamika);
  Statyka.SetChecked(!dynamika);
  w.Menu.Statyka = !dynamika;
  if (!KatalogZadania.empty()) static_cast<void>(platform::SetCurrentFolder(KatalogZadania));  // a task folder gone leaves the current one
  KatalogZadania = platform::GetCurrentFolder();
  KatalogStartu = KatalogZadania;
  // The window: the screen's height, the screen's width or half of it.
  const int sw = ui::Screen().Width(), sh = ui::Screen().Height();
  int szer = sh > 0 ? sw * Height() / sh : sw;
  if (NaDole) szer = sw;
  if (Flaga(kClose, "Double", false)) szer = sw / 2;
  SetBounds(0, 0, std::max(szer, 640), NaDole ? std::max(sh, 480) : std::max(Height(), 480));
  ui::App().SetTitle("WYNIKI:" + NazwaZadania);
  w.Folder = KatalogZadania;
  w.NazwaZadania = NazwaZadania;
  // What a program killed half-way left of its writes goes first.
  platform::RemoveAbandonedTemporaries(w.Sciezka("*"));
  // The task must exist; its header must read.
  if (!w.Plik("OGL", sizeof(TNaglowekZadania)).Istnieje()) {
    Komunikat(w_, "BŁĄD", "Nie ma takiego zadania:", NazwaZadania);
    KoniecProgramu = true;
    return;
  }
  if (!OtworzZadanie(w, KatalogZadania, NazwaZadania)) {
    KoniecProgramu = true;
    return;
  }
  TNaglowekZadania& h = w.NaglowekZadania;
  if (RodzajObliczen(h) > RodzajObliczenZadania::StatykaWielokrotna) {
    BajtNaglowka(h, OgKodWariantow) = 1;
    BajtNaglowka(h, OgTrybObwiedni) = ObwWyborStalych;
  }
  if (h.AktualnySchemat == 0) h.AktualnySchemat = 1;
  if (h.MiejscaDziesietne == 0) h.MiejscaDziesietne = -1;
  if (h.IkonyPodpor == 0) h.IkonyPodpor = static_cast<std::uint8_t>(std::max(3, Liczba(kClose, "IkonyZ", 0)));
  r.CzcionkaRysunku = Liczba(kVuroda, "Czcionka", 4);
  r.CzcionkaOpisu = Liczba(kVuroda, "FontOpis", 4);
  r.CzcionkaLiczb = Liczba(kVuroda, "Liczba", 4);
  const int typ = h.TypModelu;
  const std::string model = typ >= 1 && typ <= 10 ? kModele[typ - 1] : "Model:";
  SetCaption(model + ";  Zadanie: " + NazwaZadania + ";  Temat: " + h.Temat.Tekst());
  if (h.LiczbaPodlozySolvera > 0 && !w.Plik("EGR", 16).Istnieje()) h.LiczbaPodlozySolvera = 0;
  PokazIkonyPodpor.SetChecked(h.Bajt411 != 0);
  PrzegubyPokaz.SetChecked(h.PokazPrzeguby != 0);
  w_.Rysunek.Pokaz.PrzegubyPokaz = h.PokazPrzeguby != 0;
  // The summation's simultaneity coefficients as the task keeps them.
  w.Menu.WspJednoczesnosci = BajtNaglowka(h, OgFlagaJednoczesnosci) != 0;
  Warianty->WspJednoczesnosci.SetChecked(w.Menu.WspJednoczesnosci);
  // The deflection components the model has.
  auto ukryj = [](std::initializer_list<ui::MenuItem*> l) {
    for (ui::MenuItem* m : l) m->SetVisible(false);
  };
  if (typ == 1 || typ == 4) ukryj({&MenuUgiec->XYZUg, &MenuUgiec->XYUg, &MenuUgiec->YZUg, &MenuUgiec->YUg, &MenuUgiec->XxUg, &MenuUgiec->YyUg, &MenuUgiec->ZzUg});
  if (typ == 2 || typ == 6) ukryj({&MenuUgiec->XxUg, &MenuUgiec->YyUg, &MenuUgiec->ZzUg});
  if (typ == 5 || typ == 9) ukryj({&MenuUgiec->XYZUg, &MenuUgiec->XYUg, &MenuUgiec->YZUg, &MenuUgiec->ZXUg, &MenuUgiec->XUg, &MenuUgiec->YUg, &MenuUgiec->ZzUg});
  if (typ == 3 || typ == 7 || typ == 8) {
    ukryj({&MenuUgiec->XYZUg, &MenuUgiec->YZUg, &MenuUgiec->ZXUg, &MenuUgiec->ZUg, &MenuUgiec->XxUg, &MenuUgiec->YyUg, &MenuUgiec->ZzUg});
    MenuUgiec->XYUg.SetVisible(true);
  }
  if (typ == 7) {
    MenuUgiec->XYUg.SetCaption("RY");
    MenuUgiec->XUg.SetCaption("R");
    MenuUgiec->WgX.SetCaption("wg  R");
    SpeedButtonX.SetCaption("R");
    SpeedButtonXY.SetCaption("RY");
    SpeedButtonXZ.SetCaption("RZ");
    MenuWidoku->PionowaX.SetCaption("Pionowa R");
    MenuWidoku->RzutNaXY.SetCaption("Rzut na RY");
    MenuWidoku->RzutNaXZ.SetCaption("Rzut na RZ");
    MenuWidoku->WokolX.SetCaption("Wokół R");
    EtykietySkladowych[0] = "R";
  }
  KluczRodziny = KluczModulu(typ);
  if (CzytajTekstRejestru(KluczRodziny, "Top", plik) && !plik.empty()) SetTop(std::atoi(plik.c_str()));
  if (CzytajTekstRejestru(KluczRodziny, "Left", plik) && !plik.empty()) SetLeft(std::atoi(plik.c_str()));
  KatalogProgramu = Tekst(KluczRodziny, "Miejsce");
  // The picture's background from the settings.
  w.KoloryRysunku[KolorTla] = static_cast<std::uint32_t>(KolorTlaUstawien(KluczRodziny));
  PanelSzkic.SetColor(static_cast<ui::Color>(w.KoloryRysunku[KolorTla]));
  r.KierunekRolki = Flaga(kClose, "Mysz", false) ? -1 : 1;
  SpeedButtonRysy.SetVisible(RodzajObliczen(h) != RodzajObliczenZadania::SkurczPlyty &&
                             RodzajObliczen(h) != RodzajObliczenZadania::ObciazeniaWyjatkowe);
  if (h.LiczbaWariantowDodanych == 0 && w.Plik("DOD", 12).Istnieje()) static_cast<void>(UsunPlik(w, w.Plik("DOD", 12)));  // its message is shown
  StatusBar1.Panels[13].Width = StatusBar1.Panels[14].Width = 40;
  // Thickness of each group: its first real when positive, else its second.
  GruboscGrup.clear();
  if (typ > 7) {
    struct TGrupaGrubosci {
      double Grubosc1, Grubosc2;
      std::uint8_t Reszta[32];
    };
    static_assert(sizeof(TGrupaGrubosci) == 48);
    std::vector<TGrupaGrubosci> gru;
    if (w.Plik("GRU", sizeof(TGrupaGrubosci)).CzytajWszystkie(gru) == StanPliku::Ok)
      for (const auto& g : gru) GruboscGrup.push_back(g.Grubosc1 > 0 ? g.Grubosc1 : g.Grubosc2);
  }
  SpeedButtonMenu.SetVisible(true);
  w.Menu.CharakterWar = true;
  if (typ == 10) SpeedButtonFragment.SetHint("Rzut na plaszczyznę");
  r.SprawdzicBelkiPlyty = typ == 9;
  r.LegendaObciazen = true;
  LiczbaMaterialow = static_cast<std::int32_t>(Rekordow(w, "MAT", sizeof(TMaterial)));
  LiczbaPrzekrojow = static_cast<std::int32_t>(Rekordow(w, "PRZ", 320));
  LiczbaGrup = static_cast<std::int32_t>(Rekordow(w, "GRU", 48));
  PierwszaAktywacja = true;
}

namespace {

// The materials decide whether the task follows the EN codes: each of the
// three groups of materials takes the verdict of its last material.
bool ZadanieEN(const Wyniki& w) {
  std::vector<TMaterial> mat;
  if (w.Plik("MAT", sizeof(TMaterial)).CzytajWszystkie(mat) != StanPliku::Ok) return false;
  int grupa[3] = {-1, -1, -1};
  for (const TMaterial& m : mat) {
    const std::string norma = m.Norma.Tekst();
    const bool en = norma.find("PN-EN") != std::string::npos;
    if (m.Rodzaj == 1) grupa[0] = en || norma.empty();
    if (m.Rodzaj == 13) grupa[1] = 0;
    if (m.Rodzaj == 16) grupa[1] = 1;
    if (m.Rodzaj == 3) grupa[2] = en;
  }
  return grupa[0] == 1 || grupa[1] == 1 || grupa[2] == 1;
}

void UsunNiepasujace(Wyniki& w, const char* rozszerzenie, std::size_t rozmiar) {
  PlikZadania p = w.Plik(rozszerzenie, rozmiar);
  if (p.Istnieje() && p.LiczbaRekordow() != static_cast<std::int64_t>(w.ElementyPretowe.size())) static_cast<void>(UsunPlik(w, p));  // its message is shown
}

}  // namespace

// The picture's size, colours and axes and the display marks of the task.
void TFormWyniki::UstawRysunekNaStart(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  TNaglowekZadania& h = w.NaglowekZadania;
  r.StareNazwy = Flaga(kMain, "Stare", false);
  const int pasek = r.StareNazwy ? 0 : Liczba(kMain, "Pasek", 0);
  if (pasek > 0) SetHeight(Height() - pasek);
  UlozPanele();
  r.SzerokoscRysunku = PaintBoxSzkic.Width();
  r.WysokoscRysunku = PaintBoxSzkic.Height();
  r.WysokoscPaskaStanu = StatusBar1.Height();
  w_.Sufler.PolozenieDialogu = {PanelSzkic.Width() / 3 + Left(), PanelSzkic.Height() / 3 + Top()};
  PanelPrz.SetVisible(false);
  if (h.HipotezaWytezenia == 0) h.HipotezaWytezenia = 6;
  // Colours of the picture: the family's SCREEN values.
  w.KoloryRysunku[KolorTla] = static_cast<std::uint32_t>(KolorTlaUstawien(KluczRodziny));
  PanelSzkic.SetColor(static_cast<ui::Color>(w.KoloryRysunku[KolorTla]));
  w.WarstwyPretow.Wybor.KolorNici = KolorNiciUstawien(KluczRodziny);
  // The CAD underlay's pen and its menu item.
  for (auto [nazwa, wartosc] : {std::pair<const char*, std::string*>{"KolorCad", &r.KolorCad}, {"LiniaCad", &r.LiniaCad}})
    if (!CzytajTekstRejestru(KluczRodziny + "\\SCREEN", nazwa, *wartosc)) wartosc->clear();
  PodkladCAD.SetVisible(w.Plik("CAD", 1).Istnieje());
  UstawKoloryRysunku(w, true);
  r.KolejnoscOsi = h.RzutPlaski == 2 ? std::array<std::uint8_t, 3>{1, 3, 2}
                   : h.RzutPlaski == 1 ? std::array<std::uint8_t, 3>{2, 3, 1}
                                       : std::array<std::uint8_t, 3>{1, 2, 3};
  PokazIkonyPodpor.SetChecked(h.Bajt411 != 0);
  PrzegubyPokaz.SetChecked(h.PokazPrzeguby != 0);
  r.Pokaz.PrzegubyPokaz = h.PokazPrzeguby != 0;
}

// The settings of the program family: the menu range, folders, the
// prompter, the scales of the deformed model and the number format.
void TFormWyniki::CzytajUstawieniaNaStart(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  TNaglowekZadania& h = w.NaglowekZadania;
  bool flaga = false;
  if (CzytajFlageRejestru(KluczRodziny, "Menu", flaga)) SpeedButtonMenu.SetDown(flaga);
  if (KatalogProgramu.empty()) KatalogProgramu = Tekst(KluczRodziny, "Miejsce");
  if (KatalogProgramu.empty()) KatalogProgramu = platform::ProgramFolder();
  KatalogBazyProfili = Tekst(KluczRodziny, "Baza profili", KatalogZadania);
  if (CzytajFlageRejestru(KluczRodziny, "Sufler", flaga)) PokazSuflera.SetChecked(flaga);
  // The prompter text and the description files are data files: in the
  // data folder of an installed suite.
  w_.Sufler.FolderProgramu = platform::DataFolderOf(KatalogProgramu);
  CzytajTabeleKlawiszy();
  // The colour scales and the print patterns of the maps lie there too.
  w_.Plaskie.FolderProgramu = w_.Sufler.FolderProgramu;
  w_.Sufler.PokazSuflera = PokazSuflera.Checked();
  SpeedButtonHelp.SetDown(PokazSuflera.Checked());
  if (platform::FileExists(PlikOpisow(w_.Sufler))) {
    WypelnijFlagiPorad(w_.Sufler, PokazSuflera.Checked());
  } else {
    PokazSuflera.SetVisible(false);
    PoradyiOpisy.SetVisible(false);
  }
  if (h.StopienWypelnienia == 0) h.StopienWypelnienia = 0.85f;
  if (h.LiczbaMinimalna == 0) h.LiczbaMinimalna = 1e-6f;
  r.Pokaz.NumeryWlasne = Flaga(KluczRodziny, "Numeracja", true);
  // Scales of the deformed model and the working distance.
  const double skalaR = TekstNaLiczbe(w.Liczby, Tekst(std::string(KluczBazowy) + "\\BEAM", "Skala_R", "0"));
  const float skalaH = SingleNaglowka(h, 452);
  r.SkalaUgiec = skalaH > 0 ? skalaH : skalaR;
  if (r.SkalaUgiec == 0) r.SkalaUgiec = 1.0;
  r.MnoznikLiczb = r.SkalaWidokow = 1.0;
  const double odl = TekstNaLiczbe(w.Liczby, Tekst(std::string(KluczBazowy) + "\\BEAM", "Odl_Robocza", "0"));
  const float odlH = SingleNaglowka(h, 456);
  w.OdlegloscRobocza = odlH > 0 ? odlH : odl;
  if (w.OdlegloscRobocza == 0) w.OdlegloscRobocza = 0.5;
  r.Drukarka = CzytajUstawieniaDrukarki();
  r.RozmiarIkonyPodpory = Liczba(kClose, "IkonaPdp", 15);
  w.Liczby.KropkaDziesietna = Flaga(kClose, "Kropka", false);
  w.Liczby.MiejscaDziesietneRysunku = h.MiejscaDziesietne;
  w.Liczby.LiczbaMinimalna = h.LiczbaMinimalna;
}

// The code of the design menu from the materials.
void TFormWyniki::UstawKodWymiarowania(Wyniki& w) {
  TNaglowekZadania& h = w.NaglowekZadania;
  w.Menu.UkladOsiEN = ZadanieEN(w);
  const std::uint8_t kod = BajtNaglowka(h, OgKodWariantow);
  const bool en = kod == 2 || (kod == 0 && w.Menu.UkladOsiEN);
  (en ? Warianty->WgPNEN : Warianty->WgPNB).SetChecked(true);
  w.Menu.WgPNEN = en;
  w.Menu.WgPNB = !en;
}

// Sides of bar diagrams, and the saved ones of .ZKB when they fit; the
// colour scale of the bar maps.
void TFormWyniki::UstawStronyRzednych(Wyniki& w) {
  TNaglowekZadania& h = w.NaglowekZadania;
  // One side for each record of .BES: a count of the header beyond that
  // file's records is damage, which the reading of the bars reports; the
  // sides stay empty until then and the saved ones are left alone.
  const bool wPliku = h.LiczbaPretowSolvera > 0 && h.LiczbaPretowSolvera <= Rekordow(w, "BES", sizeof(TDaneSolveraBES));
  StronaRzednychPretow.assign(wPliku ? static_cast<std::size_t>(h.LiczbaPretowSolvera) : 0, 1);
  PlikZadania zkb = w.Plik("ZKB", 1);
  if (wPliku && zkb.Istnieje() && h.LiczbaSchematow > 1) {
    std::vector<std::uint8_t> strony;
    if (zkb.CzytajWszystkie(strony) == StanPliku::Ok && strony.size() == StronaRzednychPretow.size())
      StronaRzednychPretow = strony;
    else
      static_cast<void>(UsunPlik(w, zkb));  // its message is shown
  }
  // The bar diagrams' painter takes the sides from the layers' state.
  auto& strony = w.WarstwyPretow.StronyPretow;
  strony.assign(StronaRzednychPretow.size(), 1);
  for (std::size_t i = 0; i < strony.size(); ++i)
    strony[i] = static_cast<std::int8_t>(StronaRzednychPretow[i]) < 0 ? -1 : 1;
  // A task opens with the diagrams on both sides.
  w.WarstwyPretow.Pokaz.JednaStrona = w.WarstwyPretow.Pokaz.ZmianaStrony = false;
  Prety->DwieStrony.SetChecked(true);
  Prety->JednaStrona.SetChecked(false);
  Prety->ZmianaStrony.SetChecked(false);
  for (int i = 0; i < 20; ++i) {
    const auto& k = kSkala[19 - i];
    SkalaBarw[i] = static_cast<ui::Color>(0x02000000u | static_cast<std::uint32_t>(ui::RGB(k[0], k[1], k[2])));
  }
  // The bar colour maps draw with the same scale.
  w.WarstwyPretow.SkalaBarw = SkalaBarw;
  ZarysDruciany.SetChecked(TypModelu(h) < TypModeluZadania::Powloka);
  Gabaryty.SetChecked(h.BezGabarytow == 0);
  PokazMenuWyboru(false);
  PokazPanelMenu(false);
}

// The task and its results read, the shown variant and the menus set;
// false when the task cannot be read (the program ends).
bool TFormWyniki::CzytajZadanieNaStart(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  TNaglowekZadania& h = w.NaglowekZadania;
  r.TrwaCzytanieZPlikow = true;
  // A computed task says that it is being read.
  if (h.LiczbaWezlowSolvera != 0) NapisNaRysunku("Czytanie zadania", Kolor(w, KolorZielony), r.WysokoscRysunku / 2);
  if (!CzytajZadanieIWyniki(w)) {
    w.Okno.ZakonczProgram();
    return false;
  }
  // A tolerance above 0,05 m is held against the shortest element edge;
  // a smaller one is left as the task gives it.
  if (!w.ElementyPlaskie.empty() && h.Odchylka > 0.05f)
    static_cast<void>(SprawdzOdchylkeWyboru(w));  // the header keeps whichever tolerance stands
  if (w.Menu.Statyka) CzytajAtrybutyWariantow(w);
  UtworzPunktyPosrednie(w);
  if (h.AktualnySchemat > h.LiczbaSchematow) h.AktualnySchemat = 0;
  w.BiezacyWariant = h.AktualnySchemat > 0 ? h.AktualnySchemat : 1;
  Warianty->RazemObw.SetChecked(true);
  w.Menu.RazemObw = true;
  w.Menu.MinObw = w.Menu.MaxObw = false;
  if (RodzajObliczen(h) == RodzajObliczenZadania::DrugiRzad ||
      RodzajObliczen(h) == RodzajObliczenZadania::StatykaNieliniowa ||
      RodzajObliczen(h) == RodzajObliczenZadania::PlytaZarysowana) {
    Warianty->WyborObw.SetChecked(true);
    w.Menu.WyborObw = true;
    w.Menu.SumujObw = false;
  }
  w.Menu.PokazReakcje = true;
  // The deflection layer on the deformed model, every component shown.
  WlaczWarstwe(w.Warstwa, WarstwaRysunku::Ugiecia);
  w.Warstwa.ModelUgiety = true;
  w.PrzelacznikiPrzemieszczen = {1, 1, 1};
  Prety->SilaOsiowa.SetChecked(true);
  if (TypModelu(h) >= TypModeluZadania::BelkaProsta && TypModelu(h) <= TypModeluZadania::Ruszt) Prety->MomZg.SetChecked(true);
  if (TypModelu(h) == TypModeluZadania::Rama3D || TypModelu(h) == TypModeluZadania::Powloka)
    (w.Menu.UkladOsiEN ? Prety->MomZgy : Prety->MomZgz).SetChecked(true);
  UsunNiepasujace(w, "DST", 64);
  UsunNiepasujace(w, "DSE", 83);
  UsunNiepasujace(w, "DDR", 40);
  OpiszWariant();
  return true;
}

// The results checked and the first picture shown; false when the main
// results are missing.
bool TFormWyniki::PokazWynikiNaStart(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  TNaglowekZadania& h = w.NaglowekZadania;
  NapisNaRysunku("Czytanie wyników", Kolor(w, KolorZielony), r.WysokoscRysunku / 2);
  const bool wyniki = SprawdzPlikiWynikow(w);
  r.TrwaCzytanieZPlikow = false;
  if (!wyniki) {
    if (w.BrakWynikowGlownych != 0) {
      // No results of the shown set: the model alone, and the start-up once
      // more when they come.
      w.Warstwa.ModelUgiety = false;
      OdswiezWidok(w);
      PierwszaAktywacja = true;
      PaintBoxSzkicPaint();
    }
    return false;
  }
  OdswiezWidok(w);
  PokazPanelMenu(true);
  UstawZakresMenu();
  UstawDostepPrzyciskow(true);
  KolorujPrzyciskiWynikow();
  SpeedButtonUgiecia.GetFont().Color = ui::clPurple;
  MenuUgiec->SiatkaModelu.SetChecked(true);
  r.Pokaz.SiatkaModelu = true;
  // Every component of the model shown: the item of all that it offers.
  const TypModeluZadania t = TypModelu(h);
  (t == TypModeluZadania::Krata3D || t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka ? MenuUgiec->XYZUg
   : t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::RamaPlaska                      ? MenuUgiec->ZXUg
   : t == TypModeluZadania::Ruszt || t == TypModeluZadania::Plyta                                 ? MenuUgiec->ZUg
                                                                                                    : MenuUgiec->XYUg)
      .SetChecked(true);
  const std::array<ui::MenuItem*, 10> skladowe = MenuUgiec->PozycjeSkladowychUgiec();
  for (std::size_t i = 0; i < skladowe.size(); ++i)
    if (skladowe[i]->Checked()) w.WarstwyPretow.Pokaz.SkladowaUgiec = static_cast<std::uint8_t>(i);
  MenuPokazu->ZaznaczOsieNaStart();
  ZapamietajPrzelaczniki();
  PaintBoxSzkicPaint();
  return true;
}

// Warnings about the solution and the hint of the stress button.
void TFormWyniki::OstrzezeniaNaStart(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  TNaglowekZadania& h = w.NaglowekZadania;
  if (LiczbaMaterialow > 0 && (LiczbaPrzekrojow > 0 || LiczbaGrup > 0) && r.SkalaUgiec > 0 &&
      100 * r.SkalaUgiec < 0.1)
    Komunikat(w_, "UWAGA", "Zbyt duże przemieszczenia");
  if (h.Solver243 != 0) Komunikat(w_, "UWAGA", "Zadanie niestabilne", "Rozwiązanie niepewne");
  if (h.ModelZmieniony != 0) Komunikat(w_, "UWAGA", "Do modelu wprowadzono zmiany", "Wyniki mogą być nieaktualne");
  if (TypModelu(h) <= TypModeluZadania::Rama3D)
    SpeedButtonNaprezenia.SetHint("Naprężenia w elementach prętowych");
  else if (TypModelu(h) == TypModeluZadania::Plyta)
    SpeedButtonNaprezenia.SetHint("Naprężenia w powierzchni płyty");
  else
    SpeedButtonNaprezenia.SetHint("Naprężenia w elementach");
  ButtonZamknij.SetFocus();
  w_.Rysunek.BezOdebranychStopni = !w_.Plik("WIE", sizeof(TZwolnienieStopni)).Istnieje();
}

void TFormWyniki::SprawdzPlyteNaPodlozu(Wyniki& w) {
  TNaglowekZadania& h = w.NaglowekZadania;
  const bool plyta = TypModelu(h) == TypModeluZadania::Plyta, powloka = TypModelu(h) == TypModeluZadania::Powloka;
  // A plate or a shell on subsoil: its description must reach as deep as
  // the results.
  if ((plyta || powloka) && h.RodzajPodloza != 0 && h.LiczbaSchematow >= 1 &&
      RodzajObliczen(h) <= RodzajObliczenZadania::StatykaWielokrotna) {
    if (h.RodzajPodloza == 1) {
      double opis = 0, wyniki = 0;
      std::vector<TPodloze> tgr;
      if (w.Plik("TGR", sizeof(TPodloze)).CzytajWszystkie(tgr) == StanPliku::Ok)
        for (const TPodloze& t : tgr) opis = std::max(opis, static_cast<double>(t.Wartosc56));
      std::vector<TWynikPodloza> swg;
      if (w.Plik("SWG", sizeof(TWynikPodloza)).CzytajWszystkie(swg) == StanPliku::Ok)
        for (const TWynikPodloza& g : swg) wyniki = std::max(wyniki, g.Glebokosc);
      if (!tgr.empty() && !swg.empty() && opis == wyniki)
        Komunikat(w_, "UWAGA", "Opis podłoża jest za płytki", "Wyniki mogą być zaniżone");
    }
    const std::string zerowe = "W wariancie nr: " + std::to_string(h.WariantFundamentu) + " będą zerowe momenty";
    if (plyta && h.WariantFundamentu != 0) {
      Komunikat(w_, "INFORMACJA", "To jest płyta fundamentowa", zerowe);
    } else if (powloka && (h.WariantFundamentu != 0 || h.BezPytaniaOFundament != 0)) {
      // The bottom elements of a shell's foundation slab are kept in .DNO
      // (4-byte element numbers); without a foundation variant they are
      // dropped, and a number beyond the elements makes them to be chosen
      // again.
      PlikZadania dno = w.Plik("DNO", sizeof(std::int32_t));
      if (h.WariantFundamentu == 0 && dno.Istnieje()) static_cast<void>(ZapisUdany(w, dno, dno.Usun()));  // its message is shown
      if (dno.Istnieje()) {
        std::vector<std::int32_t> elementy;
        bool poza = dno.CzytajWszystkie(elementy) != StanPliku::Ok;
        for (std::int32_t e : elementy) poza = poza || e > static_cast<std::int32_t>(w.ElementyPlaskie.size());
        if (poza) {
          static_cast<void>(ZapisUdany(w, dno, dno.Usun()));  // its message is shown
          h.WariantFundamentu = 0;
          h.BezPytaniaOFundament = 0;
          w.Plaskie.ElementyDnaWczytane = false;
          Komunikat(w_, "INFORMACJA", "Wybierz na nowo elementy dna");
        } else {
          Komunikat(w_, "INFORMACJA", "Obiekt ma płytę fundamentową", zerowe);
        }
        FundamentUstawiony = true;
      } else if (h.WariantFundamentu != 0) {
        Komunikat(w_, "INFORMACJA", "Wybierz na nowo elementy dna");
        w.Warstwa.ModelUgiety = false;
        FundamentUstawiony = true;
        Fundamenty->DnoPoStarcie_ = true;
      }
    } else if (h.BezPytaniaOFundament == 0 && (plyta || (h.LiczbaPlaskich > 0 && h.TylkoTarcza == 0))) {
      // The first self-weight case without other loads is the candidate.
      std::vector<TSchematObciazen> war;
      static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war));  // its message is shown
      for (std::size_t k = 0; k < war.size(); ++k) {
        const TSchematObciazen& s = war[k];
        const auto* b = reinterpret_cast<const std::uint8_t*>(&s);
        float ciezar;
        std::memcpy(&ciezar, b + 60, 4);
        if (ciezar == 0 || b[128] || b[129] || b[131] || b[132] || b[133] || b[135] || b[139]) continue;
        // The first button, "Nie", answers true.
        const bool nie = Komunikat(w_, "PYTANIE", plyta ? "Czy jest to płyta fundamentowa?" : "Czy obiekt ma płytę fundamentową?",
                                   "(Wariant nr: " + std::to_string(k + 1) + " Ciężar własny)", "Nie", "Tak");
        h.WariantFundamentu = nie ? 0 : static_cast<std::uint8_t>(k + 1);
        // A shell's bottom elements are then to be picked: the deformed
        // picture gives way to the model.
        if (powloka && !nie) {
          w.Warstwa.ModelUgiety = false;
          w.Warstwa.Ugiecia = false;
          Fundamenty->DnoPoStarcie_ = true;
        }
        ZapiszNaglowekZadania(w);
        FundamentUstawiony = true;
        break;
      }
    }
  }
}

void TFormWyniki::KorygujNaciagiCiegien(Wyniki& w) {
  TNaglowekZadania& h = w.NaglowekZadania;
  // A selection of initial cable tensions offers its corrections.
  if (RodzajObliczen(h) == RodzajObliczenZadania::NaciagiCiegien &&
      Komunikat(w_, "PYTANIE", "Skorygować naciągi w cięgnach?", "", "Nie", "Tak") == false) {
    std::vector<TKorektaNaciagu> kor;
    std::vector<TNaciag> mon;
    if (w.Plik("KOR", sizeof(TKorektaNaciagu)).CzytajWszystkie(kor) == StanPliku::Ok &&
        w.Plik("MON", sizeof(TNaciag)).CzytajWszystkie(mon) == StanPliku::Ok) {
      for (const TKorektaNaciagu& k : kor)
        for (TNaciag& n : mon)
          if (n.Pret == k.Ciegno && n.Sila != 0) n.Wartosc += static_cast<float>(k.Korekta);
      if (w.Plik("MON", sizeof(TNaciag)).ZapiszWszystkie(mon) == StanPliku::Ok) {
        UstawRodzajObliczen(h, RodzajObliczenZadania::StatykaLiniowa);
        ZapiszNaglowekZadania(w);
      }
    }
  }
}

// Concretes of the design other than those of the statics: the mark goes
// when the task has no concrete, otherwise the user is told.
void TFormWyniki::SprawdzBetonyWymiarowania(Wyniki& w) {
  TNaglowekZadania& h = w.NaglowekZadania;
  if (h.InneBetonyWymiarowania != 0) {
    std::vector<TMaterial> mat;
    static_cast<void>(CzytajPlik(w, w.Plik("MAT", sizeof(TMaterial)), mat));  // its message is shown
    const bool beton = std::any_of(mat.begin(), mat.end(), [](const TMaterial& m) {
      return m.Rodzaj == 11 || m.Rodzaj == 12 || m.Rodzaj == 13 || m.Rodzaj == 16;
    });
    if (!beton) {
      h.InneBetonyWymiarowania = 0;
      ZapiszNaglowekZadania(w);
    } else {
      Komunikat(w_, "UWAGA", "Do wymiarowania żelbetu użyto betony", "inne niż do statyki");
    }
  }
}

void TFormWyniki::FormActivate(Wyniki& w) {
  if (!PierwszaAktywacja || zamykanie_ || KoniecProgramu) return;
  // Without its main results the start-up ran once already; it runs again
  // only when they have come meanwhile, so that a message shown during it
  // cannot start it again and again.
  if (startWykonany_ && !w.Plik(w.Menu.Statyka ? "PRS" : "PRD", 48).Istnieje()) return;
  startWykonany_ = true;
  PierwszaAktywacja = false;  // held while the start-up runs
  UstawRysunekNaStart(w);
  CzytajUstawieniaNaStart(w);
  UstawKodWymiarowania(w);
  UstawStronyRzednych(w);
  if (!CzytajZadanieNaStart(w) || !PokazWynikiNaStart(w)) return;
  OstrzezeniaNaStart(w);
  SprawdzPlyteNaPodlozu(w);
  KorygujNaciagiCiegien(w);
  if (FundamentUstawiony) PaintBoxSzkicPaint();
  SprawdzBetonyWymiarowania(w);
  // The bottom elements of a shell's foundation slab are to be picked.
  if (Fundamenty->DnoPoStarcie_) {
    Fundamenty->DnoPoStarcie_ = false;
    Fundamenty->ZaznaczDnoFundamentu();
  }
}

void TFormWyniki::OpiszWariant() {
  const TOpisWariantu o = ZmienWariant(w_);
  LabelNrWar.SetCaption(o.Etykieta);
  UpDownNrWar.SetHint(o.Podpowiedz);
  for (int i = 0; i < 4; ++i) StatusBar1.Panels[i].Text = o.Panele[i];
  SpeedButtonObwiednia.GetFont().Color = o.Obwiednia ? ui::clPurple : ui::clBlue;
  const UstawieniaWynikow& m = w_.Menu;
  Warianty->CharakterWar.SetChecked(m.CharakterWar);
  Warianty->ObliczenWar.SetChecked(m.ObliczenWar);
  Warianty->CharakterObw.SetChecked(m.CharakterObw);
  Warianty->ObliczenObw.SetChecked(m.ObliczenObw);
}

}  // namespace qd6::wyniki
