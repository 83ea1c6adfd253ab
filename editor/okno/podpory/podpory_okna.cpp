#include "editor/okno/podpory/podpory_okna.h"

#include <algorithm>
#include <functional>
#include <fstream>

#include "common/liczby.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/okno/opcje_wartosci.h"
#include "common/rodzaj_obliczen.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/porady.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/podpory/zmienny_uklad_okna.h"
#include "editor/podpory/zmienny_uklad.h"
#include "editor/schematy.h"
#include "editor/okno/podpory/dialog_edycja_pdp.h"
#include "editor/okno/podpory/dialog_nieliniowy.h"
#include "editor/okno/podpory/dialog_nieliniowy_ptx.h"
#include "editor/okno/podpory/dialog_pdp_txt.h"
#include "editor/okno/podpory/dialogi_podpor.h"
#include "editor/okno/podpory/odczyty_sztywnosci.h"
#include "editor/okno/podpory/odczyty_typow_podpor.h"
#include "editor/okno/materialy/dialogi_materialow.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/wydruk_szkicu.h"
#include "editor/typy.h"
#include "editor/okno/podpory/rysunek_podloza.h"
#include "editor/okno/podpory/rysunek_typu_podpory.h"
#include "editor/podpory/podpory.h"
#include "editor/podpory/podpory_z_pliku.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

OknoPodpor::OknoPodpor(TFormDane& okno, Edytor& e)
    : PopupMenuPodpory(&okno, "PopupMenuPodpory"),
      Sztywne(&PopupMenuPodpory, "Sztywne", "Sztywne.."),
      Podatne(&PopupMenuPodpory, "Podatne", "Podatne.."),
      Slupy(&PopupMenuPodpory, "Slupy", "Słupy.."),
      Sciany(&PopupMenuPodpory, "Sciany", "Ściany.."),
      Fundamenty(&PopupMenuPodpory, "Fundamenty", "Fundamenty.."),
      UsunPodp(&PopupMenuPodpory, "UsunPodp", "Usuń wybrane"),
      UsunAllPodp(&PopupMenuPodpory, "UsunAllPodp", "Usuń wszystkie"),
      OdczytPodp(&PopupMenuPodpory, "OdczytPodp", "Odczyt typu"),
      NielinioweP(&PopupMenuPodpory, "NielinioweP", "Nieliniowe"),
      ZadajNielinP(&NielinioweP, "ZadajNielinP", "Zadaj parametry"),
      PodporyPlik(&PopupMenuPodpory, "PodporyPlik", "Podpory z pliku.."),
      EdytujPodp(&PopupMenuPodpory, "EdytujPodp", "Edytuj"),
      PodporyDomyslne(&PopupMenuPodpory, "PodporyDomyslne", "Zapisz domyślne typy"),
      UsunDomyslne(&PopupMenuPodpory, "UsunDomyslne", "Usuń domyślne typy"),
      SrednicaIkony(&PopupMenuPodpory, "SrednicaIkony", "Średnica ikony.."),
      PokazNielinP(&NielinioweP, "PokazNielinP", "Pokaż podpory"),
      PokazPodpory(&PopupMenuPodpory, "PokazPodpory", "[P] Pokaż podpory"),
      PokazOpisPodp(&PopupMenuPodpory, "PokazOpisPodp", "Pokaż typ"),
      MiejscePodp(&PopupMenuPodpory, "MiejscePodp", "Zadaj podporę"),
      UsunZmianyPodp(&PopupMenuPodpory, "UsunZmianyPodp", "Usuń zmiany podpór"),
      PrzywrocPodp(&PopupMenuPodpory, "PrzywrocPodp", "Przywróć dla obc."),
      ZamienPodp(&PopupMenuPodpory, "ZamienPodp", "Zamień.."),
      EdytujTypPodp(&PopupMenuPodpory, "EdytujTypPodp", "Edytuj typ"),
      UsunZbednePdp(&PopupMenuPodpory, "UsunZbednePdp", "Zbędne typy"),
      OdczytSztywPodp(&PopupMenuPodpory, "OdczytSztywPodp", "Odczyt sztywności"),
      PokazOdczytyPdp(&PopupMenuPodpory, "PokazOdczytyPdp", "Pokaż odczyty"),
      UsunNielinP(&NielinioweP, "UsunNielinP", "Usuń parametry"),
      OdczytNielinP(&NielinioweP, "OdczytNielinP", "Odczyt parametrów"),
      PokazOdczytyNielinPdp(&NielinioweP, "PokazOdczytyNielinPdp", "Pokaż odczyty"),
      OdczytPodpor(&PopupMenuPodpory, "OdczytPodpor", "Odczyt podpór"),
      PokazListaTypPdp(&PopupMenuPodpory, "PokazListaTypPdp", "Lista typów"),
      PokazListaPodp(&PopupMenuPodpory, "PokazListaPodp", "Lista podpór"),
      OpenDialogPodpory(&okno, "OpenDialogPodpory"),
      Szablon(&PopupMenuPodpory, "Szablon", "Szablon"),
      NowySzablon(&Szablon, "NowySzablon", "Nowy.."),
      ZadajSzablon(&Szablon, "ZadajSzablon", "Zadaj.."),
      EdytujSzablon(&Szablon, "EdytujSzablon", "Edytuj.."),
      SzablonTXT(&PopupMenuPodpory, "SzablonTXT", "Szablon z pliku.."),
      OpenDialogSzablon(&okno, "OpenDialogSzablon"),
      Podloze(okno, e),
      Wiezy(okno, e),
      okno_(okno),
      e_(e) {
  okno_.SpeedButtonPodp.OnClick = [this](ui::Component*) { PokazMenu(); };
  okno_.ListaWyboru->Zarejestruj("Podpory", [this](int i, const std::string&) { WybierzTyp(e_, i + 1, false); });
  // Each item's visibility is set again whenever the menu opens.
  PopupMenuPodpory.OnPopup = [this](ui::Component*) { UstawPozycjeMenu(e_); };
  PodlaczPoleceniaPodpor();
  PodlaczZmianyUkladu();
  PodlaczWidokPodpor();
  PodlaczTypyDomyslne();
  PodlaczSzablony();
  PodlaczOdczyty();
}

// The commands that give, change, read and delete supports.
void OknoPodpor::PodlaczPoleceniaPodpor() {
  PodporyPlik.OnClick = [this](ui::Component*) { PodporyZPlikuTekstowego(); };
  EdytujPodp.OnClick = [this](ui::Component*) {
    okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Edycja sztywności podpory - wybierz węzeł",
                                                 [this] { EdytujSztywnoscPodpory(e_); });
    WezlyPodpor(e_, true);
  };
  OdczytPodp.OnClick = [this](ui::Component*) { RozpocznijOdczyt(); };
  OdczytSztywPodp.OnClick = [this](ui::Component*) { RozpocznijOdczytSztywnosci(); };
  PokazListaTypPdp.OnClick = [this](ui::Component*) { PokazListeTypowPodpor(); };
  PokazListaPodp.OnClick = [this](ui::Component*) { RozpocznijListePodpor(); };
  PokazOdczytyPdp.OnClick = [this](ui::Component*) {
    bool& p = e_.Podpory.PokazOdczytySztywnosci;
    p = !p;
    PokazOdczytyPdp.SetChecked(p);
    okno_.Przerysuj();
  };
  ZamienPodp.OnClick = [this](ui::Component*) { ZamienTyp(); };
  UsunZbednePdp.OnClick = [this](ui::Component*) {
    if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć opis zbędnych", "typów podpór?", "Tak", "Nie")) return;
    KrokPrzed(e_);
    UsunNieuzywaneTypy(e_);
    ZapiszPodporyIKrok(e_);
    okno_.Przerysuj();
  };
  Sztywne.OnClick = [this](ui::Component*) { ZadajPodpore<TFormSztywna>(); };
  Podatne.OnClick = [this](ui::Component*) { ZadajPodpore<TFormPodatna>(); };
  Slupy.OnClick = [this](ui::Component*) { ZadajPodpore<TFormSlup>(); };
  Sciany.OnClick = [this](ui::Component*) { ZadajPodpore<TFormSciana>(); };
  Fundamenty.OnClick = [this](ui::Component*) { ZadajPodpore<TFormFund>(); };
  UsunPodp.OnClick = [this](ui::Component*) {
    if (UsuwanieDlaSchematu(e_)) {
      // The pick changes the current case's layout as it stands in .ZMP.
      CzytajZmianySchematu(e_);
      if (okno_.ZmiennyUklad) okno_.ZmiennyUklad->UsunZbednePodpory();
      return;
    }
    RozpocznijUsuwanie();
  };
  UsunAllPodp.OnClick = [this](ui::Component*) {
    okno_.KoniecTrybuEdycji(false, false);
    if (KomunikatEdytora(e_, "PYTANIE", "Usunąć wszystkie podpory", "wraz z opisem typów?", "Tak", "Nie")) {
      UsunWszystkiePodpory(e_);
      // The stiffness read-outs have no support left to stand at.
      UsunOpisyRodzaju(e_, kOdczytPodpory);
      okno_.SpeedButtonPodp.GetFont().Color = ui::clBlue;
    }
    okno_.KoniecTrybuEdycji(true, true);
    okno_.Przerysuj();
  };
}

// "Usuń zmiany podpór" and "Przywróć dla obc.": the support layout of the
// load cases.
void OknoPodpor::PodlaczZmianyUkladu() {
  UsunZmianyPodp.OnClick = [this](ui::Component*) {
    if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć wprowadzone zmiany podparcia?", "", "Tak", "Nie")) return;
    if (!ZapisUdany(e_, e_.Pliki().ZMP, e_.Pliki().ZMP.Usun())) return;
    e_.Obciazenia.ZmianyPodporSchematu.clear();
    okno_.Przerysuj();
  };
  PrzywrocPodp.OnClick = [this](ui::Component*) {
    // Components switched off are switched on again; the case's records
    // of .ZMP go, the other cases' stay.
    CzytajZmianySchematu(e_);
    for (std::int8_t& b : e_.Obciazenia.ZmianyPodporSchematu) b = static_cast<std::int8_t>(b < 0 ? -b : b);
    PrzywrocPodp.SetVisible(false);
    // A failed write has said so itself.
    (void)ZapiszZmianyPodpor(e_);  // its message is shown
    okno_.Przerysuj();
  };
}

// What the sketch shows of the supports: their icons, the non-linear ones
// and the icon size.
void OknoPodpor::PodlaczWidokPodpor() {
  PokazPodpory.OnClick = [this](ui::Component*) { okno_.PokazIkonyPodporClick(); };
  e_.Rysunek.PodporyNielinioweNaSzkicu = false;
  PokazNielinP.OnClick = [this](ui::Component*) {
    PokazNielinP.SetChecked(!PokazNielinP.Checked());
    e_.Rysunek.PodporyNielinioweNaSzkicu = PokazNielinP.Checked();
    okno_.Przerysuj();
  };
  SrednicaIkony.OnClick = [this](ui::Component*) {
    TNaglowekZadania& h = e_.Naglowek();
    std::string t = std::to_string(h.IkonyPodpor);
    if (!PokazOknoWartosci(OpcjeWartosci(e_, okno_), 10, "Ikona podpory", "Średnica [pixel]", t, okno_.PozycjaOkna)) return;
    // A byte of the header: what does not fit is held at its bounds.
    const double v = TekstNaLiczbe(e_.Liczby, t);
    h.IkonyPodpor = static_cast<std::uint8_t>(v >= 255 ? 255 : v > 0 ? static_cast<int>(v) : 0);
    ZapiszNaglowekZadania(e_);
    okno_.Przerysuj();
  };
}

// "Zapisz domyślne typy" and "Usuń domyślne typy": the support types kept
// in the program folder for new plate tasks.
void OknoPodpor::PodlaczTypyDomyslne() {
  PodporyDomyslne.OnClick = [this](ui::Component*) {
    const std::string plik = PlikDomyslnychTypow();
    if (platform::FileExists(plik) &&
        !KomunikatEdytora(e_, "PYTANIE", "Zamienić plik z domyślnymi typami podpór?", "", "Tak", "Nie"))
      return;
    std::vector<TTypPodpory> typy;
    if (!CzytajRekordy(e_.Pliki().TYP, typy)) return;
    static_cast<void>(ZapisUdany(e_, PlikZadania(plik, sizeof(TTypPodpory)), PlikZadania(plik, sizeof(TTypPodpory)).ZapiszWszystkie(typy)));  // its message is shown
  };
  UsunDomyslne.OnClick = [this](ui::Component*) {
    if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć domyślne typy podpór?", "", "Tak", "Nie")) return;
    const PlikZadania plik(PlikDomyslnychTypow(), sizeof(TTypPodpory));
    static_cast<void>(ZapisUdany(e_, plik, plik.Usun()));  // its message is shown
    if (e_.Naglowek().LiczbaPodpor == 0 && e_.Pliki().TYP.Istnieje()) static_cast<void>(ZapisUdany(e_, e_.Pliki().TYP, e_.Pliki().TYP.Usun()));  // its message is shown
    okno_.Przerysuj();
  };
}

void OknoPodpor::UstawPozycjeMenu(Edytor& e) {
  const TNaglowekZadania& h = e.Naglowek();
  const bool pelne = okno_.SpeedButtonMenu.Down();
  const bool materialy = e.LiczbaMaterialow > 0 || e.Pliki().MAT.Istnieje();
  const bool przekroje = e.LiczbaPrzekrojow > 0 || e.LiczbaGrubosci > 0 || e.Pliki().PRZ.Istnieje() || e.Pliki().GRU.Istnieje();
  const TypModeluZadania typ = e.TypModelu();
  const std::int32_t podpory = h.LiczbaPodpor + h.LiczbaOpisowPodpor;
  PokazPodpory.SetVisible(podpory > 0 || e.Pliki().PTX.Istnieje());
  PokazPodpory.SetChecked(okno_.PokazIkonyPodpor.Checked());
  Podatne.SetVisible(pelne && materialy && przekroje);
  Slupy.SetVisible(pelne && materialy && (typ == Plyta || (typ == Powloka && h.LiczbaPlaskich > 0)));
  Sciany.SetVisible(Slupy.Visible());
  const bool pretowy = typ == KrataPlaska || typ == Krata3D || typ == RamaPlaska || typ == Rama3D || typ == Powloka;
  const bool przekrojePretow = e.LiczbaPrzekrojow > 0 || e.Pliki().PRZ.Istnieje();
  Fundamenty.SetVisible(pelne && materialy && przekrojePretow && h.LiczbaPretow > 0 && pretowy);
  UsunAllPodp.SetVisible(podpory > 0 && pelne);
  UsunPodp.SetVisible(podpory > 0);
  OdczytPodp.SetVisible(h.LiczbaPodpor > 0 && pelne);
  OdczytSztywPodp.SetVisible(podpory > 0 && pelne);
  const auto& odczyty = e.Opisy.OdczytyRysunku;
  PokazOdczytyPdp.SetVisible(std::any_of(odczyty.begin(), odczyty.end(), [](const TOdczytRysunku& o) {
    return o.Rodzaj == kOdczytTypuPodpory || o.Rodzaj == kOdczytPodpory;
  }));
  PokazOdczytyPdp.SetChecked(e.Podpory.PokazOdczytySztywnosci);
  UsunZbednePdp.SetVisible(e.Pliki().POD.Istnieje() && SaZbedneTypy(e));
  OdczytPodpor.SetVisible(h.LiczbaPodpor > 0);
  PokazListaTypPdp.SetVisible(h.LiczbaPodpor > 0 && pelne);
  PokazListaPodp.SetVisible(h.LiczbaPodpor > 0);
  UstawMenuNieliniowych(e, pelne);
  PodporyPlik.SetVisible(pelne);
  EdytujPodp.SetVisible(podpory > 0);
  PodporyDomyslne.SetVisible(typ == Plyta && e.Pliki().TYP.Istnieje() && pelne);
  UsunDomyslne.SetVisible(typ == Plyta && platform::FileExists(PlikDomyslnychTypow()) && pelne);
  const bool saTypy = UstawPozycjeTypow(e) > 0;
  PokazOpisPodp.SetVisible(saTypy);
  EdytujTypPodp.SetVisible(saTypy);
  MiejscePodp.SetVisible(saTypy);
  ZamienPodp.SetVisible(pelne && e.Pliki().TYP.LiczbaRekordow() >= 2);
  const bool szablony = platform::FolderExists(FolderBazySzablonow(e.Obliczenia.FolderProgramu));
  Szablon.SetVisible(typ == Plyta && pelne);
  NowySzablon.SetVisible(h.LiczbaPodpor > 0);
  ZadajSzablon.SetVisible(szablony);
  EdytujSzablon.SetVisible(szablony);
  SzablonTXT.SetVisible(typ == Plyta && pelne);
  SrednicaIkony.SetVisible(h.LiczbaPodpor > 0 &&
                           ((typ == Plyta && h.RzutPlaski == 3) || (typ == Powloka && h.RzutPlaski != 0)));
  UstawMenuZablokowanejStruktury(e);
}

// Some support is non-linear: a .NPD record, or a limit of a support from a
// file.
bool OknoPodpor::SaPodporyNieliniowe(Edytor& e) {
  if (e.Pliki().NPD.Istnieje()) return true;
  if (!e.Pliki().PTX.Istnieje()) return false;
  std::vector<TOpisPodpory> opisy;
  static_cast<void>(CzytajRekordy(e.Pliki().PTX, opisy));  // read only: a damaged file gives its whole records
  return std::any_of(opisy.begin(), opisy.end(), [](const TOpisPodpory& o) {
    return std::any_of(std::begin(o.GraniceDodatnie), std::end(o.GraniceDodatnie), [](double g) { return g >= 0; }) ||
           std::any_of(std::begin(o.GraniceUjemne), std::end(o.GraniceUjemne), [](double g) { return g >= 0; });
  });
}

// "Pokaż typ": one item a type, which marks its supports and shows it. The
// items are made again only when the types changed: a script's click of an
// item opens this menu first. Returns the number of types.
namespace {

// The "Podpory" list's entry of a type: "n." and its name, shortened by the
// kind words it holds, each test on the text the one before left: the text
// up to its first blank cut, and the kind's abbreviation put in front.
std::string WpisListyPodpor(std::size_t n, const std::string& nazwa) {
  std::string t = std::to_string(n) + "." + nazwa;
  static const std::pair<const char*, const char*> skroty[] = {
      {"Sztywna", ""}, {"Podatna", "P."}, {"Słup", "Sł."}, {"Ściana", "Śc."}, {"Fundament", "Fu."}};
  for (const auto& [slowo, skrot] : skroty) {
    if (t.find(slowo) == std::string::npos) continue;
    const std::size_t blank = t.find(' ');
    t = std::string(skrot) + (blank == std::string::npos ? std::string() : t.substr(blank + 1));
  }
  return t;
}

}  // namespace

int OknoPodpor::UstawPozycjeTypow(Edytor& e) {
  std::vector<TTypPodpory> typy;
  if (e.Pliki().TYP.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().TYP, typy));  // read only: a damaged file gives its whole records
  std::vector<std::string> nazwy;
  for (const TTypPodpory& t : typy) nazwy.push_back(t.Nazwa.Tekst());
  UstawPodmenuNumerowane(PokazOpisPodp, nazwy, [this](std::int32_t numer) { PokazTypZMenu(numer); });
  UstawPodmenuNumerowane(MiejscePodp, nazwy, [this](std::int32_t numer) { WybierzTyp(e_, numer, true); });
  UstawPodmenuNumerowane(EdytujTypPodp, nazwy, [this](std::int32_t numer) {
    okno_.ListaWyboru->Ukryj();
    okno_.KoniecTrybuEdycji(false, false);
    EdytujTypPodpory(e_, numer);
    okno_.SpeedButtonZakoncz.Click();
    okno_.Przerysuj();
  });
  ui::Strings& lista = okno_.ListaWyboru->ListBoxWybor.Items();
  lista.Clear();
  for (std::size_t n = 1; n <= typy.size(); ++n) lista.Add(WpisListyPodpor(n, typy[n - 1].Nazwa.Tekst()));
  okno_.ListaWyboru->UstawListeWyboru("Podpory");
  return static_cast<int>(typy.size());
}

void OknoPodpor::WybierzTyp(Edytor& e, std::int32_t numer, bool zMenu) {
  okno_.ListaWyboru->Ukryj();
  if (zMenu) PokazPorade(e_, 1, "Podpory/Zadaj");
  TTypPodpory typ{};
  if (numer < 1 || !OdczytUdany(e_, e.Pliki().TYP, e.Pliki().TYP.Czytaj(numer - 1, typ))) return;
  okno_.KoniecTrybuEdycji(false, false);
  std::string prompt;
  if (!PrzyjmijTypPodpory(e, typ, prompt)) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  if (prompt.size() > 255) prompt.resize(255);
  RozpocznijWyborPodpor(e, prompt);
}

void OknoPodpor::PodporyZPlikuTekstowego() {
  okno_.KoniecTrybuEdycji(false, false);
  const std::string folder = platform::GetCurrentFolder();
  OpenDialogPodpory.Title = "Pliki z podatnymi podporami";
  OpenDialogPodpory.Filter = "Pliki danych|*.*|Pliki tekstowe|*.txt";
  OpenDialogPodpory.FilterIndex = 2;
  OpenDialogPodpory.InitialDir = folder;
  std::vector<std::string> wiersze;
  if (OpenDialogPodpory.Execute()) {
    std::ifstream plik(OpenDialogPodpory.FileName, std::ios::binary);
    std::string w;
    while (std::getline(plik, w)) {
      if (!w.empty() && w.back() == '\r') w.pop_back();
      wiersze.push_back(platform::Cp1250NaUtf8(w));
    }
  }
  static_cast<void>(platform::SetCurrentFolder(folder));  // the folder restored; one gone meanwhile leaves the current one
  if (wiersze.size() > 1) {
    TFormPdpTxt d(e_, wiersze);
    d.SetLeft(okno_.PozycjaOkna.X);
    d.SetTop(okno_.PozycjaOkna.Y);
    d.ShowModal();
    okno_.PozycjaOkna = {d.Left(), d.Top()};
    if (e_.Naglowek().LiczbaOpisowPodpor > 0) okno_.SpeedButtonPodp.GetFont().Color = ui::clPurple;
  }
  // The supports read are shown by their icons.
  okno_.PokazIkonyPodpor.SetChecked(true);
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void OknoPodpor::EdytujSztywnoscPodpory(Edytor& e) {
  if (e.ZbiorWyboru.empty()) return;
  const std::int32_t w = e.ZbiorWyboru.front();
  std::vector<TOpisPodpory> opisy;
  if (e.Pliki().PTX.Istnieje()) static_cast<void>(OdczytUdany(e, e.Pliki().PTX, e.Pliki().PTX.CzytajWszystkie(opisy)));  // after its message the whole records go on
  bool zmiana = false, opis = false;
  for (TOpisPodpory& o : opisy) {
    if (o.Wezel != w) continue;
    opis = true;
    TFormEdycjaPdp d(e_, o, e.Naglowek().TypModelu);
    d.SetLeft(okno_.PozycjaOkna.X);
    d.SetTop(okno_.PozycjaOkna.Y);
    const bool ok = d.ShowModal() == ui::mrOk;
    okno_.PozycjaOkna = {d.Left(), d.Top()};
    if (!ok) continue;
    d.Sztywnosci(o.Sztywnosci);
    zmiana = true;
  }
  if (zmiana) {
    if (e.NumerKroku == 0) ZapamietajKrok(e);
    static_cast<void>(ZapisUdany(e_, e.Pliki().PTX, e.Pliki().PTX.ZapiszWszystkie(opisy)));  // its message is shown
    e.Naglowek().ModelZmieniony = 1;
    ZapiszNaglowekZadania(e);
    ZapamietajKrok(e);
  }
  if (!opis) {
    // A support of a type: the type is edited in the dialog of its kind and
    // every support of that type follows.
    const std::vector<std::int32_t> wybrane = e.ZbiorWyboru;
    const auto p = std::find_if(e.PodporyWezlow.begin(), e.PodporyWezlow.end(), [&wybrane](const TPodpora& p) {
      return p.Wezel > 0 && std::find(wybrane.begin(), wybrane.end(), p.Wezel) != wybrane.end();
    });
    if (p == e.PodporyWezlow.end()) return;
    EdytujTypPodpory(e, p->Typ);
  }
  okno_.SpeedButtonZakoncz.Click();
  okno_.Przerysuj();
}

namespace {

// While a kind dialog shows type `typ`, its supports are marked on the
// sketch; what was shown before comes back when the dialog closes.
class TypWDialogu {
 public:
  TypWDialogu(Edytor& e, TFormDane& okno, std::int32_t typ) : e_(e), okno_(okno), dawny_(e.Rysunek.PokazanyTypPodpory) {
    e_.Rysunek.PokazanyTypPodpory = {true, typ, true};
    okno_.Przerysuj();
  }
  ~TypWDialogu() { e_.Rysunek.PokazanyTypPodpory = dawny_; }

 private:
  Edytor& e_;
  TFormDane& okno_;
  TypPodporyNaSzkicu dawny_;
};

}  // namespace

void OknoPodpor::EdytujTypPodpory(Edytor& e, std::int32_t numer) {
  if (!CzytajTypPodpory(e, numer)) {
    KomunikatEdytora(e_, "UWAGA", "Brak typu podpory nr " + std::to_string(numer), "", "OK");
    return;
  }
  const std::string liczba = std::to_string(e.Pliki().TYP.LiczbaRekordow());
  bool ok = false;
  TTypPodpory typ{};
  const TypWDialogu naSzkicu(e, okno_, numer);
  auto edytuj = [&](auto& d) {
    // The caption names the type of the count, as in the read-out; the
    // footing keeps its own.
    if (e.BiezacyTypPodpory.Rodzaj != kPodporaFundament)
      d.SetCaption(std::to_string(numer) + "/" + liczba + "." + d.Caption());
    d.EditOpis.SetText(e.BiezacyTypPodpory.Nazwa.Tekst());
    d.SetLeft(okno_.PozycjaOkna.X);
    d.SetTop(okno_.PozycjaOkna.Y);
    ok = d.ShowModal() == ui::mrOk;
    okno_.PozycjaOkna = {d.Left(), d.Top()};
    if (ok) typ = d.Typ();
  };
  switch (e.BiezacyTypPodpory.Rodzaj) {
    case kPodporaSztywna: {
      TFormSztywna d(e);
      edytuj(d);
      break;
    }
    case kPodporaPodatna:
    case kPodporaLiniowa:
    case kPodporaLamana:
    case TRodzajPodpory::PodatnaLiniowaStara: {
      TFormPodatna d(e);
      d.UstawTyp(e.BiezacyTypPodpory);
      edytuj(d);
      break;
    }
    case kPodporaSlup: {
      TFormSlup d(e);
      edytuj(d);
      break;
    }
    case kPodporaSciana:
    case kPodporaScianaDwuwarstwowa: {
      TFormSciana d(e, false, true);
      d.TrybPrzepisania();
      edytuj(d);
      break;
    }
    case kPodporaFundament: {
      TFormFund d(e);
      edytuj(d);
      break;
    }
    default:
      break;
  }
  // A rigid or elastic type left with no component holds nothing: it stays
  // as it was.
  const bool potrzebnaSkladowa =
      typ.Rodzaj == kPodporaSztywna || typ.Rodzaj == kPodporaPodatna || typ.Rodzaj == kPodporaLiniowa;
  if (ok && !(potrzebnaSkladowa && std::none_of(std::begin(typ.Stopnie), std::end(typ.Stopnie),
                                                 [](std::uint8_t b) { return b != 0; })))
    PrzepiszTypPodpory(e, numer, typ);
  e.NumerTypuPodpory = 0;
}

std::string OknoPodpor::PlikDomyslnychTypow() const {
  return (okno_.FolderProgramu.empty() ? platform::ProgramFolder() : okno_.FolderProgramu) + "/$$$$.TYP";
}

void OknoPodpor::PokazMenu() {
  // The supports of a type shown last are marked no more.
  e_.Rysunek.PokazanyTypPodpory.Pokaz = false;
  // A plate without support types may take the default ones.
  const std::string domyslne = PlikDomyslnychTypow();
  if (e_.TypModelu() == Plyta && okno_.SpeedButtonMenu.Down() && platform::FileExists(domyslne) &&
      !e_.Pliki().TYP.Istnieje() && KomunikatEdytora(e_, "PYTANIE", "Przyjąć domyśne typy podpór?", "", "Tak", "Nie")) {
    std::vector<TTypPodpory> typy;
    if (CzytajRekordy(PlikZadania(domyslne, sizeof(TTypPodpory)), typy) && !typy.empty())
      static_cast<void>(ZapisUdany(e_, e_.Pliki().TYP, e_.Pliki().TYP.ZapiszWszystkie(typy)));  // its message is shown
  }
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuPodpory.Popup(p.X, p.Y);
}

template <class Dialog>
void OknoPodpor::ZadajPodpore() {
  okno_.KoniecTrybuEdycji(false, false);
  std::string prompt;
  bool start = false;
  {
    Dialog d(e_);
    d.SetLeft(okno_.PozycjaOkna.X);
    d.SetTop(okno_.PozycjaOkna.Y);
    if (d.ShowModal() == ui::mrOk) start = PrzyjmijTypPodpory(e_, d.Typ(), prompt);
    okno_.PozycjaOkna = {d.Left(), d.Top()};
  }
  if (start)
    RozpocznijWyborPodpor(e_, prompt);
  else
    okno_.KoniecTrybuEdycji(true, true);
}

void OknoPodpor::RozpocznijWyborPodpor(Edytor& e, const std::string& prompt) {
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow(prompt, [this, &e] {
    // "Pytać": the thickness of the plate round each column, chosen from the
    // task's thicknesses (or typed) starting from the group of the element.
    const auto zapytaj = [this](std::uint8_t grupa, double& h) {
      OpcjeOknaWartosci o = OpcjeListyGrubosci(e_, okno_);
      o.WybranaGrubosc = grupa - 1;
      std::string t;
      if (!PokazOknoWartosci(o, kRodzajListyGrubosci, " Płyta", "", t, okno_.PozycjaOkna)) return false;
      h = TekstNaLiczbe(e_.Liczby, t);
      return true;
    };
    // An arc hands over its three points: the wall takes the nodes along it.
    if (e.Edycja.Narzedzie == NarzedzieWyboru::Luk) WykonajWybor(e);
    ZadajPodporyWezlom(e, e.ZbiorWyboru, zapytaj);
    if (!e.PodporyWezlow.empty()) okno_.SpeedButtonPodp.GetFont().Color = ui::clPurple;
    okno_.Przerysuj();
  });
  // The supports are placed with their icons on, so each one shows as it
  // is given.
  okno_.PokazIkonyPodpor.SetChecked(true);
  PokazPodpory.SetChecked(true);
  // Joining components needs a support to join to.
  if (e.Podpory.DodajDoPodpory) WezlyPodpor(e, false);
  const TRodzajPodpory K = e.BiezacyTypPodpory.Rodzaj;
  NowaPodporaWWyborze(K);
  // Walls and line springs are picked as lines: a segment, or for walls a
  // polyline when the dialog said so.
  if (K == kPodporaSciana || K == kPodporaScianaDwuwarstwowa || K == kPodporaLiniowa || K == kPodporaLiniowaScienna) {
    EdycjaOkna& g = *okno_.EdycjaGeometrii;
    for (ui::MenuItem* m : {&g.OdcinekWybor, &g.LamanaWybor, &g.LukWybor}) m->SetVisible(true);
    const bool sciana = K != kPodporaLiniowa;
    const auto& sposob = e.Podpory.SposobWyboruSciany;
    (sciana && sposob[1] ? g.LamanaWybor : sciana && sposob[2] ? g.LukWybor : g.OdcinekWybor).Click();
    // A wall's polyline or arc ends in the pick menu's "Zakończ"; the
    // button is there for segments.
    if (sciana) okno_.SpeedButtonZakoncz.SetVisible(g.OdcinekWybor.Checked());
  }
}

void OknoPodpor::NowaPodporaWWyborze(TRodzajPodpory rodzaj) {
  std::function<void()> dialog;
  switch (rodzaj) {
    case kPodporaSztywna: dialog = [this] { ZadajPodpore<TFormSztywna>(); }; break;
    case kPodporaPodatna:
    case kPodporaLiniowa:
    // A line kind of other programs' files: the elastic dialog, as its read-out.
    case kPodporaLiniowaScienna: dialog = [this] { ZadajPodpore<TFormPodatna>(); }; break;
    case kPodporaSlup: dialog = [this] { ZadajPodpore<TFormSlup>(); }; break;
    case kPodporaSciana:
    case kPodporaScianaDwuwarstwowa: dialog = [this] { ZadajPodpore<TFormSciana>(); }; break;
    default: return;  // the other kinds have no such item
  }
  okno_.EdycjaGeometrii->UstawNowaWartosc(
      rodzaj == kPodporaSlup                                   ? "Nowy słup"
      : rodzaj == kPodporaSciana || rodzaj == kPodporaScianaDwuwarstwowa || rodzaj == kPodporaLiniowaScienna ? "Nowa ściana"
                                                                           : "Nowa podpora",
      std::move(dialog));
}

void OknoPodpor::RozpocznijUsuwanie() {
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Usuwanie podpór - wybierz węzły", [this] {
    const std::vector<std::int32_t> wezly = e_.ZbiorWyboru;
    if (wezly.empty()) return;
    // The read-outs shown are renewed (the node labels stay); the renewal
    // empties the selection, so the picked nodes are kept first.
    {
      bool& pokazWsp = e_.Rysunek.PokazWsp;
      const bool byly = pokazWsp;
      pokazWsp = false;
      okno_.OdswiezListeOpisow();
      pokazWsp = byly;
    }
    // The descriptions by stiffnesses go before the directions are asked:
    // cancelling the question keeps their deletion.
    const bool opisy = UsunOpisyPodporWezlow(e_, wezly);
    if (opisy) {
      WezlyPodpor(e_, true);
      okno_.Przerysuj();
      if (e_.Naglowek().LiczbaPodpor + e_.Naglowek().LiczbaOpisowPodpor == 0) {
        ZapamietajKrok(e_);
        okno_.KoniecTrybuEdycji(true, true);
        return;
      }
    }
    const Skladowe obecne = SkladowePodporWezlow(e_, wezly);
    int ile = 0;
    for (bool b : obecne) ile += b;
    Skladowe usun = obecne;
    bool zbedne = false;
    if (ile > 1) {
      TFormUsunPod d(e_, obecne);
      d.SetLeft(okno_.PozycjaOkna.X);
      d.SetTop(okno_.PozycjaOkna.Y);
      const int wynik = d.ShowModal();
      okno_.PozycjaOkna = {d.Left(), d.Top()};
      if (wynik != ui::mrOk) {
        if (opisy) ZapamietajKrok(e_);
        okno_.KoniecTrybuEdycji(true, true);
        return;
      }
      usun = d.DoUsuniecia();
      zbedne = d.CheckBoxZbedne.Checked();
    }
    UsunSkladowePodpor(e_, wezly, usun, zbedne);
    // A node whose support went can be picked no more.
    WezlyPodpor(e_, true);
    if (e_.Naglowek().LiczbaPodpor + e_.Naglowek().LiczbaOpisowPodpor == 0) okno_.KoniecTrybuEdycji(true, true);
    okno_.Przerysuj();
  });
  WezlyPodpor(e_, true);
}

void OknoPodpor::WezlyPodpor(Edytor& e, bool zOpisami) {
  std::vector<std::uint8_t>& w = e.Edycja.WezelDoWyboru;
  w.assign(e.WidoczneWezly.size(), 0);
  auto dodaj = [&](std::int32_t n) {
    if (n >= 1 && static_cast<std::size_t>(n) <= w.size()) w[n - 1] = 1;
  };
  for (const TPodpora& p : e.PodporyWezlow) dodaj(p.Wezel);
  if (zOpisami && e.Pliki().PTX.Istnieje()) {
    std::vector<TOpisPodpory> opisy;
    static_cast<void>(CzytajRekordy(e.Pliki().PTX, opisy));  // read only: a damaged file gives its whole records
    for (const TOpisPodpory& o : opisy) dodaj(o.Wezel);
  }
}

void OknoPodpor::RozpocznijOdczyt() {
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Odczyt typu podpory - wybierz węzły",
                                               OdczytTypuPodpor{[this] { PokazTyp(e_); }});
  WezlyPodpor(e_, true);
}

void OknoPodpor::PokazTyp(Edytor& e) {
  if (e.ZbiorWyboru.empty()) return;
  const std::int32_t w = e.ZbiorWyboru.front();
  for (const TPodpora& p : e.PodporyWezlow) {
    if (p.Wezel != w) continue;
    PokazTypWOknie(e, p.Typ);
    // A node two walls share: the second wall's type too, its dialog 50
    // pixels lower.
    if (p.Typ2 != 0) {
      okno_.PozycjaOkna.Y += 50;
      PokazTypWOknie(e, p.Typ2);
    }
    break;
  }
  // A support given by its stiffnesses in a file.
  if (e.Pliki().PTX.Istnieje()) {
    std::vector<TOpisPodpory> opisy;
    static_cast<void>(CzytajRekordy(e.Pliki().PTX, opisy));  // read only: a damaged file gives its whole records
    for (const TOpisPodpory& o : opisy)
      if (o.Wezel == w) {
        KomunikatEdytora(e_, "INFORMACJA", "Podpora z pliku", "Można odczytać sztywność", "OK");
        break;
      }
  }
  e.ZbiorWyboru.clear();
  e.NumerTypuPodpory = 0;
  okno_.Przerysuj();
}

void OknoPodpor::PokazTypWOknie(Edytor& e, std::int32_t typ) {
  {
    if (!CzytajTypPodpory(e, typ)) {
      KomunikatEdytora(e_, "UWAGA", "Brak typu podpory nr " + std::to_string(typ), "", "OK");
      e.NumerTypuPodpory = -1;  // a browse stops here
      return;
    }
    const std::int32_t numer = e.NumerTypuPodpory;
    std::string opis = e.BiezacyTypPodpory.Nazwa.Tekst();
    const TypWDialogu naSzkicu(e, okno_, typ);
    auto pokaz = [&](auto& d) {
      d.Rysuj = [this] { DrukujSzkic(e_, okno_); };
      d.SetLeft(okno_.PozycjaOkna.X);
      d.SetTop(okno_.PozycjaOkna.Y);
      if (d.ShowModal() == ui::mrOk) opis = d.EditOpis.Text();
      okno_.PozycjaOkna = {d.Left(), d.Top()};
    };
    switch (e.BiezacyTypPodpory.Rodzaj) {
      case kPodporaSztywna: {
        TFormSztywna d(e, true);
        pokaz(d);
        break;
      }
      case kPodporaPodatna:
      case kPodporaLiniowa:
      case kPodporaLamana:
      case TRodzajPodpory::PodatnaLiniowaStara: {
        TFormPodatna d(e, true);
        pokaz(d);
        break;
      }
      case kPodporaSlup: {
        TFormSlup d(e, true);
        pokaz(d);
        break;
      }
      case kPodporaFundament: {
        TFormFund d(e, true);
        pokaz(d);
        break;
      }
      case kPodporaSciana:
      case kPodporaScianaDwuwarstwowa: {
        TFormSciana d(e, true);
        pokaz(d);
        break;
      }
      default:
        // Walls and footings are not shown in a dialog here: the type's
        // name says what it is.
        KomunikatEdytora(e_, "INFORMACJA", "Typ podpory nr " + std::to_string(numer), opis, "OK");
        e.NumerTypuPodpory = -1;  // no dialog, no arrows: a browse stops here
        break;
    }
    ZmienNazweTypuPodpory(e, numer, opis);
  }
}

void OknoPodpor::RozpocznijNieliniowePodpory() {
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Wybierz podporę", [this] { ZadajPodporyNieliniowe(e_); });
  // Supports given by their stiffnesses take their limits here too.
  WezlyPodpor(e_, true);
}

void OknoPodpor::RozpocznijUsuwanieNieliniowych() {
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Wybierz podporę", [this] {
    UsunCechyNieliniowe(e_, e_.ZbiorWyboru);
    e_.ZbiorWyboru.clear();
    okno_.Przerysuj();
  });
  WezlyNieliniowe(e_);
  okno_.Przerysuj();
}

void OknoPodpor::ZadajPodporyNieliniowe(Edytor& e) {
  const std::vector<std::int32_t> wezly = e.ZbiorWyboru;
  if (wezly.empty()) return;
  if (e.Pliki().PTX.Istnieje()) {
    // Supports given by their stiffnesses in a file carry their limits in
    // their own records: one translation at a time, for all picked nodes.
    bool ok = false;
    int kierunek = -1;
    double plus = 0, minus = 0;
    bool ograniczona = false;
    {
      TFormNielinPdpTx d(e_, KierunkiGranicPodporZPliku(e, wezly));
      d.SetLeft(okno_.PozycjaOkna.X);
      d.SetTop(okno_.PozycjaOkna.Y);
      ok = d.ShowModal() == ui::mrOk;
      okno_.PozycjaOkna = {d.Left(), d.Top()};
      kierunek = d.Kierunek(), plus = d.Plus(), minus = d.Minus(), ograniczona = d.Ograniczona();
    }
    if (ok && kierunek >= 0) ZadajGranicePodporZPliku(e, wezly, kierunek, plus, minus, ograniczona);
    e.ZbiorWyboru.clear();
    okno_.Przerysuj();
    return;
  }
  const double prog = e.Naglowek().LiczbaMinimalna > 0 ? e.Naglowek().LiczbaMinimalna : 1e-6;
  bool ok = false;
  BiezacaNieliniowa b;
  {
    TFormNielinPdp d(e_, PodporaNieliniowaWezlow(e, wezly), SkladowePodporWezlow(e, wezly), e.TypModelu(), prog);
    d.SetLeft(okno_.PozycjaOkna.X);
    d.SetTop(okno_.PozycjaOkna.Y);
    ok = d.ShowModal() == ui::mrOk;
    okno_.PozycjaOkna = {d.Left(), d.Top()};
    if (ok) b = d.Wynik();
  }
  if (ok) ZapiszPodporyNieliniowe(e, wezly, b);
  e.ZbiorWyboru.clear();
  okno_.Przerysuj();
}

void OknoPodpor::PokazTypZMenu(std::int32_t typ) {
  okno_.KoniecTrybuEdycji(false, false);
  // With two types or more the dialogs' arrows go on to the next type or
  // the one before; the loop ends when a dialog leaves no number above 0.
  StanPodpor& s = e_.Podpory;
  for (;;) {
    s.LiczbaTypowPrzegladu = static_cast<std::int32_t>(e_.Pliki().TYP.LiczbaRekordow());
    s.PrzegladanieTypow = s.LiczbaTypowPrzegladu >= 2;
    e_.Rysunek.PokazanyTypPodpory = {true, typ};
    okno_.Przerysuj();
    PokazTypWOknie(e_, typ);
    typ = e_.NumerTypuPodpory;
    if (typ <= 0 || !s.PrzegladanieTypow) break;
  }
  s.PrzegladanieTypow = false;
  e_.NumerTypuPodpory = 0;
  okno_.KoniecTrybuEdycji(true, false);
  okno_.Przerysuj();
}

bool OknoPodpor::SaZbedneTypy(Edytor& e) {
  const std::int32_t n = e.Pliki().TYP.LiczbaRekordow();
  std::vector<std::uint8_t> uzyty(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
  for (const TPodpora& p : e.PodporyWezlow)
    for (std::uint8_t t : {p.Typ, p.Typ2})
      if (t >= 1 && t <= n) uzyty[t] = 1;
  return std::find(uzyty.begin() + 1, uzyty.end(), 0) != uzyty.end();
}

void OknoPodpor::ZamienTyp() {
  okno_.ListaWyboru->Ukryj();
  okno_.KoniecTrybuEdycji(false, false);
  std::vector<TTypPodpory> typy;
  if (!OdczytUdany(e_, e_.Pliki().TYP, e_.Pliki().TYP.CzytajWszystkie(typy))) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  std::vector<std::string> wiersze;
  for (std::size_t n = 1; n <= typy.size(); ++n) wiersze.push_back(std::to_string(n) + "." + typy[n - 1].Nazwa.Tekst());
  int z = -1, na = -1;
  bool usun = false;
  {
    TFormZamien d(e_, "Podporę", wiersze);
    d.SetCaption("Zamiana typu podpory");
    for (const TTypPodpory& t : typy) d.RodzajeWierszyZamiany.push_back(static_cast<std::uint8_t>(t.Rodzaj));
    const bool ok = okno_.PokazDialog(d) == ui::mrOk;
    if (ok) z = d.ListBoxMat.ItemIndex(), na = d.ListBoxZam.ItemIndex();
    usun = d.CheckBoxUsun.Checked();
  }
  if (z >= 0 && na >= 0 && z != na) ZamienTypPodpory(e_, z + 1, na + 1, usun);
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void OknoPodpor::RozpocznijOdczytSztywnosci() {
  okno_.ListaWyboru->Ukryj();
  PokazPorade(e_, 1, "Podpory/Odczyt sztywności");
  e_.Podpory.PokazOdczytySztywnosci = true;
  PokazOdczytyPdp.SetChecked(true);
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Odczyt sztywności podpory - wybierz węzły", [this] {
    if (e_.ZbiorWyboru.empty()) return;
    const std::vector<std::int32_t> wybrane = e_.ZbiorWyboru;
    if (DodajOdczyty(e_, kOdczytPodpory, wybrane,
                     [this](std::int32_t w) { return !LinieOdczytuPodpory(e_, w).empty(); }))
      okno_.Przerysuj();
  });
  // The shown nodes of supports and of supports given by stiffnesses.
  WezlyPodpor(e_, true);
  for (std::size_t i = 0; i < e_.Edycja.WezelDoWyboru.size() && i < e_.WidoczneWezly.size(); ++i)
    if (!e_.WidoczneWezly[i]) e_.Edycja.WezelDoWyboru[i] = 0;
  okno_.Przerysuj();
}

// Byte 367 of the header locks the structure of a task whose results
// came back from the design (a cracked plate): its supports are not defined
// anew. An accidental-load task takes supports out per load case instead.
bool OknoPodpor::UsuwanieDlaSchematu(Edytor& e) {
  return e.Naglowek().ZarysowanaPlyta != 0 && RodzajObliczen(e.Naglowek()) == RodzajObliczenZadania::ObciazeniaWyjatkowe;
}

void OknoPodpor::UstawMenuZablokowanejStruktury(Edytor& e) {
  const TNaglowekZadania& h = e.Naglowek();
  UsunPodp.SetCaption("Usuń wybrane");
  UsunPodp.Default = false;
  UsunZmianyPodp.SetVisible(false);
  PrzywrocPodp.SetVisible(false);
  if (!h.ZarysowanaPlyta) return;
  for (ui::MenuItem* m : {&Sztywne, &Podatne, &Slupy, &Sciany, &Fundamenty, &NielinioweP, &UsunAllPodp,
                          &UsunPodp, &PodporyPlik, &MiejscePodp, &ZamienPodp})
    m->SetVisible(false);
  const bool zmp = e.Pliki().ZMP.Istnieje();
  if (e.AktualnySchemat < 1) e.AktualnySchemat = 1;
  const std::string numer = std::to_string(e.AktualnySchemat);
  if (UsuwanieDlaSchematu(e)) {
    UsunPodp.SetVisible(!e.PodporyWezlow.empty());
    UsunPodp.SetCaption("Usuń wybrane dla obc. " + numer);
    UsunPodp.Default = true;
  }
  UsunZmianyPodp.SetVisible(zmp);
  if (h.LiczbaSchematow > 1 && zmp) {
    std::vector<TZmianaPodporWSchemacie> zmiany;
    static_cast<void>(CzytajRekordy(e.Pliki().ZMP, zmiany));  // read only: a damaged file gives its whole records
    const bool wSchemacie = std::any_of(zmiany.begin(), zmiany.end(), [&e](const TZmianaPodporWSchemacie& r) {
      return r.Schemat == e.AktualnySchemat;
    });
    PrzywrocPodp.SetVisible(wSchemacie);
    PrzywrocPodp.SetCaption("Przywróć dla obc. " + numer);
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->LabelNrObc.SetCaption("[W]Nr: " + numer);
  }
}

}  // namespace qd6::edytor
