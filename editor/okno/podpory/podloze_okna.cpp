#include "editor/okno/okno_formatu.h"
#include "editor/okno/podpory/podloze_okna.h"
#include "common/liczby_pola.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/odczyty_rozne.h"
#include "editor/model.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/szkic.h"
#include "editor/komunikaty.h"
#include "editor/okno/podpory/dialog_podloza.h"
#include "editor/okno/podpory/dialog_polprzestrzeni.h"
#include "editor/okno/podpory/dialog_warstw.h"
#include "editor/okno/podpory/dialog_winklera.h"
#include "editor/okno/podpory/lista_podloza.h"
#include "editor/okno/podpory/rysunek_podloza.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/podpory/podloze_plaskich.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "editor/podpory/podloze_warstwowe.h"
#include "editor/podpory/podloze_pretow.h"
#include "editor/usuwanie.h"
#include "platform/pliki.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"

namespace qd6::edytor {

namespace {

// Bars lie on the three-stiffness subgrade in a space frame, and in a shell
// model made of bars only.
bool PretyNaPodlozu(Edytor& e) {
  const TypModeluZadania t = e.TypModelu();
  return e.LiczbaPretow() > 0 && (t == TypModeluZadania::Rama3D || (t == TypModeluZadania::Powloka &&
                                                                     e.Naglowek().LiczbaPlaskich == 0 &&
                                                                     !e.Naglowek().TylkoTarcza));
}

// Plane elements lie on the one-stiffness subsoil in a plate model and in a
// shell model that is not made of walls.
bool PlaskieNaPodlozu(Edytor& e) {
  const TypModeluZadania t = e.TypModelu();
  return e.LiczbaPlaskich() > 0 &&
         (t == TypModeluZadania::Plyta || (t == TypModeluZadania::Powloka && !e.Naglowek().TylkoTarcza));
}

// Walls, axisymmetric models and shells worked as walls rest on the
// subsoil with sides of their elements.
bool KrawedzieNaPodlozu(Edytor& e) {
  const TypModeluZadania t = e.TypModelu();
  return e.LiczbaPlaskich() > 0 && (t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza ||
                                    (t == TypModeluZadania::Powloka && e.Naglowek().TylkoTarcza));
}

}  // namespace

namespace {
const char* const kKluczMainOknoPodloza = "SOFTWARE\\QD6\\Setup\\MAIN";
}  // namespace

OknoPodloza::OknoPodloza(TFormDane& okno, Edytor& e)
    : PopupMenuGrunt(&okno, "PopupMenuGrunt"), Winklera(&PopupMenuGrunt, "Winklera", "Winklera.."),
      Uwarstwione(&PopupMenuGrunt, "Uwarstwione", "Uwarstwione.."),
      Jednorodne(&PopupMenuGrunt, "Jednorodne", "Jednorodne.."),
      EdycjaPodloza(&PopupMenuGrunt, "EdycjaPodloza", "Edytuj"), SkalujWin(&PopupMenuGrunt, "SkalujWin", "Skaluj.."),
      EdycjaJedno(&PopupMenuGrunt, "EdycjaJedno", "Edytuj"),
      UsunAllPodloze(&PopupMenuGrunt, "UsunAllPodloze", "Usuń wszędzie"),
      UsunZbednePodloze(&PopupMenuGrunt, "UsunZbednePodloze", "Usuń zbędne"),
      UsunWybPodloze(&PopupMenuGrunt, "UsunWybPodloze", "Usuń wybrane"),
      ZadajPodloze(&PopupMenuGrunt, "ZadajPodloze", "Zadaj"),
      OdczytPodloza(&PopupMenuGrunt, "OdczytPodloza", "Odczyt param."),
      ListaPodloza(&PopupMenuGrunt, "ListaPodloza", "Lista param."),
      ListaMiejscPodloza(&PopupMenuGrunt, "ListaMiejscPodloza", "Lista miejsca"),
      PokazIkonyPodloza(&okno.PopupMenuPokaz, "PokazIkonyPodloza", "[T] Podłoże"),
      PokazOdcPodloza(&PopupMenuGrunt, "PokazOdcPodloza", "Pokaż odczyty"),
      ObrocUkladPodl(&PopupMenuGrunt, "ObrocUkladPodl", "Obróć układ"),
      WokolOsiXPodl(&ObrocUkladPodl, "WokolOsiXPodl", "Wokół osi x`"),
      WokolOsiYPodl(&ObrocUkladPodl, "WokolOsiYPodl", "Wokoł osi y`"),
      WokolOsiZPodl(&ObrocUkladPodl, "WokolOsiZPodl", "Wokoł osi z`"),
      GruntInny(&PopupMenuGrunt, "GruntInny", "Z innego zadania"),
      KoloryPod(&PopupMenuGrunt, "KoloryPod", "Kolory"), SlupkiPod(&PopupMenuGrunt, "SlupkiPod", "Słupki"),
      LiniePod(&PopupMenuGrunt, "LiniePod", "Brzegi"), KreskiPod(&PopupMenuGrunt, "KreskiPod", "Kreski"),
      okno_(okno),
      e_(e) {
  okno_.SpeedButtonPodloze.OnClick = [this](ui::Component*) {
    const ui::TPoint p = ui::Mouse().CursorPos();
    PopupMenuGrunt.Popup(p.X, p.Y);
  };
  PopupMenuGrunt.OnPopup = [this](ui::Component*) {
    // The subgrade is drawn over the thicknesses' outlines, not their
    // colours, and without the places of plane-strain zones.
    if (okno_.PrzekrojeIGrubosci) okno_.PrzekrojeIGrubosci->UstawRodzajGrubosci(3);
    e_.Rysunek.PokazPSO = false;
    UsunNieprzypisanePodloze(e_);
    const std::uint8_t rodzaj = e_.Naglowek().RodzajPodloza;
    // While loads are only shown, or in the derived task whose loads are
    // taken away, subgrade is not defined.
    const bool podglad = TylkoPokazObciazen(e_);
    const bool definicje = !podglad && e_.Naglowek().ZarysowanaPlyta == 0;
    Winklera.SetVisible(definicje && (PretyNaPodlozu(e_) || PlaskieNaPodlozu(e_) || KrawedzieNaPodlozu(e_)) &&
                        (rodzaj == 0 || rodzaj == 3));
    // The layered subsoil lies under plates and shells, with the full
    // range of options.
    Uwarstwione.SetVisible(definicje && PlaskieNaPodlozu(e_) && !okno_.TylkoBelki.Checked() &&
                           (rodzaj == 0 || rodzaj == 1) && okno_.SpeedButtonMenu.Down());
    Jednorodne.SetVisible(definicje && PlaskieNaPodlozu(e_) && !okno_.TylkoBelki.Checked() &&
                          (rodzaj == 0 || rodzaj == 2) && okno_.SpeedButtonMenu.Down());
    std::vector<TPodloze> tgr;
    if ((rodzaj == 1 || rodzaj == 3) && e_.Pliki().TGR.Istnieje()) static_cast<void>(CzytajRekordy(e_.Pliki().TGR, tgr));  // read only: a damaged file gives its whole records
    // One item a description: a Winkler record is one, the layers of a
    // subsoil share their number.
    std::vector<std::pair<std::uint8_t, std::string>> opisy;
    for (std::size_t i = 0; i < tgr.size(); ++i) {
      const TPodloze& t = tgr[i];
      if (rodzaj == 3) {
        opisy.push_back({static_cast<std::uint8_t>(i + 1), std::to_string(t.Numer) + "." + t.Opis.Tekst()});
      } else if (std::none_of(opisy.begin(), opisy.end(), [&](const auto& o) { return o.first == t.Numer; })) {
        const std::string opis = t.Opis.Tekst();
        opisy.push_back({t.Numer, std::to_string(t.Numer) + "." + (opis.empty() ? std::string("Warstwy") : opis)});
      }
    }
    // The items are made again only when the descriptions changed: a
    // script's click of an item opens this menu first.
    bool takieSame = static_cast<int>(opisy.size()) == EdycjaPodloza.Count();
    for (std::size_t i = 0; takieSame && i < opisy.size(); ++i)
      takieSame = EdycjaPodloza.Items(static_cast<int>(i))->Caption() == opisy[i].second &&
                  EdycjaPodloza.Items(static_cast<int>(i))->Name() == "EdycjaPodloza" + std::to_string(opisy[i].first);
    if (!takieSame) {
      EdycjaPodloza.Clear();
      for (const auto& [numer, napis] : opisy)
        EdycjaPodloza.Add("EdycjaPodloza" + std::to_string(numer), napis)->OnClick =
            [this, numer = numer](ui::Component*) { EdytujOpisPodloza(numer); };
    }
    EdycjaPodloza.SetVisible(definicje && !opisy.empty());
    // "Zadaj" offers the same descriptions.
    bool takieZadaj = static_cast<int>(opisy.size()) == ZadajPodloze.Count();
    for (std::size_t i = 0; takieZadaj && i < opisy.size(); ++i)
      takieZadaj = ZadajPodloze.Items(static_cast<int>(i))->Caption() == opisy[i].second &&
                   ZadajPodloze.Items(static_cast<int>(i))->Name() == "ZadajPodloze" + std::to_string(opisy[i].first);
    if (!takieZadaj) {
      ZadajPodloze.Clear();
      for (const auto& [numer, napis] : opisy)
        ZadajPodloze.Add("ZadajPodloze" + std::to_string(numer), napis)->OnClick =
            [this, numer = numer](ui::Component*) { WybierzOpisPodloza(numer); };
    }
    ZadajPodloze.SetVisible(definicje && !opisy.empty());
    // The choice list over the sketch offers them too.
    ui::Strings& lista = okno_.ListaWyboru->ListBoxWybor.Items();
    lista.Clear();
    numeryListy_.clear();
    for (const auto& [numer, napis] : opisy) {
      lista.Add(napis);
      numeryListy_.push_back(numer);
    }
    okno_.ListaWyboru->UstawListeWyboru("Podłoża");
    SkalujWin.SetVisible(Winklera.Visible() && rodzaj == 3 && tgr.size() > 1);
    EdycjaJedno.SetVisible(rodzaj == 2 && e_.Pliki().TGR.Istnieje());
    const bool egr = e_.Pliki().EGR.Istnieje();
    bool usun = !podglad && egr && e_.Naglowek().OdczytPodloza == 0;
    if (usun && e_.TypModelu() == TypModeluZadania::Powloka) {
      // In a shell the bars' subsoil and the shells' go separately.
      const bool prety = okno_.TylkoBelki.Checked();
      UsunAllPodloze.SetCaption(prety ? "Usuń wszędzie (pręty)" : "Usuń wszędzie (powłoki)");
      std::vector<TPodlozeElementu> rekordy;
      static_cast<void>(CzytajRekordy(e_.Pliki().EGR, rekordy));  // read only: a damaged file gives its whole records
      usun = std::any_of(rekordy.begin(), rekordy.end(),
                         [prety](const TPodlozeElementu& g) { return g.Element != 0 && (g.Wezel1 > 0) == prety; });
    } else {
      UsunAllPodloze.SetCaption("Usuń wszędzie");
    }
    UsunAllPodloze.SetVisible(usun);
    UsunWybPodloze.SetVisible(usun && rodzaj != 2);
    // A settlement task offers the read-out and the list, not the removal.
    const bool osiadanie = egr && e_.Naglowek().OdczytPodloza != 0;
    OdczytPodloza.SetVisible(UsunWybPodloze.Visible() || (rodzaj == 2 && egr) || osiadanie);
    ListaPodloza.SetVisible(UsunWybPodloze.Visible() || osiadanie);
    ListaMiejscPodloza.SetVisible((UsunWybPodloze.Visible() && rodzaj != 2) || osiadanie);
    UsunZbednePodloze.SetVisible((rodzaj == 1 || rodzaj == 3) && egr && SaZbedneOpisyPodloza(e_));
    const bool obrot = !podglad && egr && e_.TypModelu() == TypModeluZadania::Rama3D && rodzaj == 3;
    for (ui::MenuItem* m : {&ObrocUkladPodl, &WokolOsiXPodl, &WokolOsiYPodl, &WokolOsiZPodl}) m->SetVisible(obrot);
    // The display styles go with the subgrade of plates, and of shells on
    // a layered subsoil or a half-space, or whose plane elements are shown
    // alone with a bed; edges only without the subsoil's map file.
    bool style = false;
    if (egr) {
      std::vector<TPodlozeElementu> rekordy;
      static_cast<void>(CzytajRekordy(e_.Pliki().EGR, rekordy));  // read only: a damaged file gives its whole records
      const bool plaskie = std::any_of(rekordy.begin(), rekordy.end(),
                                       [](const TPodlozeElementu& g) { return g.Element != 0 && g.Wezel1 == 0; });
      style = !rekordy.empty() &&
              (e_.TypModelu() == TypModeluZadania::Plyta ||
               (e_.TypModelu() == TypModeluZadania::Powloka &&
                (rodzaj == 1 || rodzaj == 2 || (okno_.TylkoPlyty.Checked() && plaskie))));
    }
    for (ui::MenuItem* m : {&KoloryPod, &SlupkiPod, &LiniePod, &KreskiPod}) m->SetVisible(style);
    LiniePod.SetVisible(style && !platform::FileExists(e_.zadanie.Sciezka("WGR")));
    const auto& odczyty = e_.Opisy.OdczytyRysunku;
    PokazOdcPodloza.SetVisible(std::any_of(odczyty.begin(), odczyty.end(),
                                           [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytPodloza; }));
    PokazOdcPodloza.SetChecked(e_.Podpory.PokazOdczytyPodloza);
  };
  PokazOdcPodloza.OnClick = [this](ui::Component*) {
    bool& widoczne = e_.Podpory.PokazOdczytyPodloza;
    widoczne = !widoczne;
    PokazOdcPodloza.SetChecked(widoczne);
    okno_.Przerysuj();
  };
  // The same turns as the bars menu's "Obróć układ wsp.".
  const std::pair<ui::MenuItem*, ui::MenuItem EdycjaOkna::*> obroty[] = {
      {&WokolOsiXPodl, &EdycjaOkna::WokolOsiX}, {&WokolOsiYPodl, &EdycjaOkna::WokolOsiY},
      {&WokolOsiZPodl, &EdycjaOkna::WokolOsiZ}};
  for (auto [pozycja, cel] : obroty)
    pozycja->OnClick = [this, cel = cel](ui::Component* c) {
      if (!okno_.EdycjaGeometrii) return;
      ui::MenuItem& m = (*okno_.EdycjaGeometrii).*cel;
      if (m.OnClick) m.OnClick(c);
    };
  UsunAllPodloze.OnClick = [this](ui::Component*) {
    okno_.KoniecTrybuEdycji(false, false);
    const bool powloka = e_.TypModelu() == TypModeluZadania::Powloka;
    const bool prety = okno_.TylkoBelki.Checked();
    const std::string pytanie =
        std::string("Usunąć opis podłoża") + (powloka ? (prety ? " w prętach" : " w powłokach") : "");
    if (KomunikatEdytora(e_, "PYTANIE", pytanie, "wraz z jego parametrami", "Tak", "Nie")) {
      UsunPodlozeWszedzie(e_, powloka, prety);
      if (!e_.Pliki().EGR.Istnieje()) okno_.SpeedButtonPodloze.GetFont().Color = ui::clBlue;
    }
    okno_.KoniecTrybuEdycji(true, true);
    okno_.Przerysuj();
  };
  UsunWybPodloze.OnClick = [this](ui::Component*) { UsunWybranePodloze(); };
  OdczytPodloza.OnClick = [this](ui::Component*) { OdczytajPodloze(); };
  ListaPodloza.OnClick = [this](ui::Component*) { PokazParametryPodloza(); };
  ListaMiejscPodloza.OnClick = [this](ui::Component*) { OdczytajPodloze(true); };
  UsunZbednePodloze.OnClick = [this](ui::Component*) {
    okno_.KoniecTrybuEdycji(false, false);
    if (KomunikatEdytora(e_, "PYTANIE", "Usunąć opis zbędnych", "podłoży?", "Tak", "Nie"))
      UsunZbedneOpisyPodloza(e_);
    okno_.KoniecTrybuEdycji(true, true);
    okno_.Przerysuj();
  };
  EdycjaJedno.OnClick = [this](ui::Component*) { EdytujPodlozeJednorodne(); };
  // A double click on a line of the choice list: the description at its
  // position.
  okno_.ListaWyboru->Zarejestruj("Podłoża", [this](int i, const std::string&) {
    if (i >= 0 && static_cast<std::size_t>(i) < numeryListy_.size()) WybierzOpisPodloza(numeryListy_[i], true);
  });
  SkalujWin.OnClick = [this](ui::Component*) { SkalujPodlozeWinklera(); };
  Winklera.OnClick = [this](ui::Component*) { ZadajPodlozeWinklera(); };
  GruntInny.OnClick = [this](ui::Component*) { PodlozeZInnegoZadania(); };
  // A new window starts without the subsoil on its sketch.
  e.Rysunek.PodlozeNaSzkicu = false;
  PokazIkonyPodloza.OnClick = [this](ui::Component*) {
    PokazIkonyPodloza.SetChecked(!PokazIkonyPodloza.Checked());
    e_.Rysunek.PodlozeNaSzkicu = PokazIkonyPodloza.Checked();
    okno_.Przerysuj();
  };
  Uwarstwione.OnClick = [this](ui::Component*) { ZadajPodlozeWarstwowe(); };
  Jednorodne.OnClick = [this](ui::Component*) { ZadajPodlozeJednorodne(); };
  // The display of the subgrade of plane elements: one of four, kept as
  // MAIN "Grunt" ("1" .. "4"); the last one chosen comes back.
  ui::MenuItem* sposoby[] = {&KoloryPod, &SlupkiPod, &LiniePod, &KreskiPod};
  for (int k = 0; k < 4; ++k) {
    sposoby[k]->SetRadioItem(true);
    sposoby[k]->SetGroupIndex(7);
    sposoby[k]->OnClick = [this, k](ui::Component*) { UstawPokazPodloza(k + 1, true); };
  }
  std::string t;
  const bool zapisany = CzytajTekstRejestru(kKluczMainOknoPodloza, "Grunt", t) && t.size() == 1 && t[0] >= '1' && t[0] <= '4';
  UstawPokazPodloza(zapisany ? t[0] - '0' : 1, false);
}

void OknoPodloza::UstawPokazPodloza(int kod, bool zapisz) {
  ui::MenuItem* sposoby[] = {&KoloryPod, &SlupkiPod, &LiniePod, &KreskiPod};
  for (int k = 0; k < 4; ++k) sposoby[k]->SetChecked(k + 1 == kod);
  e_.Rysunek.PokazPodloza = kod;
  if (!zapisz) return;
  static_cast<void>(ZapiszTekstRejestru(kKluczMainOknoPodloza, "Grunt", std::to_string(kod)));  // a setting: a failed write keeps the stored one
  if (e_.Rysunek.PodlozeNaSzkicu) okno_.Przerysuj();
}

bool OknoPodloza::Modalnie(ui::Form& f) {
  f.SetLeft(okno_.PozycjaOkna.X);
  f.SetTop(okno_.PozycjaOkna.Y);
  const bool ok = f.ShowModal() == ui::mrOk;
  okno_.PozycjaOkna = {f.Left(), f.Top()};
  return ok;
}

void OknoPodloza::ZadajPodlozeWinklera() {
  okno_.KoniecTrybuEdycji(false, false);
  if (KrawedzieNaPodlozu(e_)) {
    ZadajPodlozeWinkleraKrawedzi(e_);
    return;
  }
  const bool prety = PretyNaPodlozu(e_) || (e_.TypModelu() == TypModeluZadania::Powloka && e_.LiczbaPretow() > 0 &&
                                           !e_.Naglowek().TylkoTarcza);
  const bool plaskie = PlaskieNaPodlozu(e_);
  if (prety && plaskie && !okno_.TylkoBelki.Checked() && !okno_.TylkoPlyty.Checked()) {
    // Bars and shells both: the user says which, and the view shows them;
    // closing the question abandons the definition.
    if (ZapytajPretyLubPowloki(e_, PierwszyPrzycisk::Powloki) == WyborRodzajuElementow::Zamkniete) {
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
  }
  if (plaskie && (!prety || okno_.TylkoPlyty.Checked())) {
    ZadajPodlozeWinkleraPlaskich(e_);
    return;
  }
  if (!prety) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  DanePodlozaPretow d;
  bool ok = false;
  {
    TFormWinkler3R f(e_, TPodloze{}, e_.Materialy.UkladWspEN);
    f.UkladyPretow(okno_.UkladyBelek.Checked(), [this] { okno_.UkladyBelekClick(); });
    ok = Modalnie(f);
    if (ok) d = f.Dane();
  }
  const std::uint8_t numer = ok ? ZadajPodlozePretow(e_, d) : 0;
  if (numer == 0) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  std::vector<TPodloze> tgr;
  static_cast<void>(CzytajRekordy(e_.Pliki().TGR, tgr));  // read only: a damaged file gives its whole records
  const std::string opis = numer <= tgr.size() ? tgr[numer - 1].Opis.Tekst() : std::string();
  const double maks = d.MaksymalnaDlugosc;
  okno_.EdycjaGeometrii->RozpocznijWyborPretow("Podłoże Winklera C=" + opis, [this, numer, maks] {
    const std::vector<std::int32_t> prety = e_.ZbiorWyboru;
    if (prety.empty()) return;
    PrzypiszPodlozePretom(e_, numer, prety);
    PodzielDlugiePrety(e_, prety, maks);
    okno_.Przerysuj();
  });
}

void OknoPodloza::EdytujOpisPodloza(std::uint8_t numer) {
  okno_.KoniecTrybuEdycji(false, false);
  if (e_.Naglowek().RodzajPodloza == 1) {
    EdytujPodlozeWarstwowe(e_, numer);
    return;
  }
  std::vector<TPodloze> tgr;
  if (e_.Pliki().TGR.Istnieje()) static_cast<void>(CzytajRekordy(e_.Pliki().TGR, tgr));  // read only: a damaged file gives its whole records
  if (e_.Naglowek().RodzajPodloza != 3 || numer < 1 || numer > tgr.size()) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  TPodloze t = tgr[numer - 1];
  if (e_.LiczbaPretow() == 0) t.Wartosc68 = 0;
  const TypModeluZadania typ = e_.TypModelu();
  TPodloze nowy{};
  bool ok = false, wszystkie = false;
  if (t.Wartosc68 > 0 && (typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka)) {
    TFormWinkler3R f(e_, t, e_.Materialy.UkladWspEN);
    f.UkladyPretow(okno_.UkladyBelek.Checked(), [this] { okno_.UkladyBelekClick(); });
    if (Modalnie(f)) {
      const DanePodlozaPretow d = f.Dane();
      ok = SprawdzPodlozePretow(e_, d);
      if (ok) nowy = OpisPodlozaPretow(e_, d, e_.Materialy.UkladWspEN);
    }
  } else {
    UkladDialoguWinklera u;
    const bool powloka = typ == TypModeluZadania::Powloka;
    u.Styczna = u.StycznaZaznaczona = u.Strony = powloka;
    // Sides of walls and axisymmetric solids take a tangential stiffness
    // too; an axisymmetric solid has no non-linear subsoil.
    if (KrawedzieNaPodlozu(e_)) u.Styczna = true;
    u.Prety = t.Wartosc68 > 0;
    u.Nieliniowe = okno_.SpeedButtonMenu.Down() && typ != TypModeluZadania::OsiowaSymetria;
    if (e_.Naglowek().LiczbaMinimalna > 0) u.ProgZera = e_.Naglowek().LiczbaMinimalna;
    u.Zmiana = true;
    u.WieleOpisow = tgr.size() > 1;
    TFormWinkler f(e_, t, u);
    if (Modalnie(f)) {
      const DanePodlozaWinklera d = f.Dane();
      ok = SprawdzPodlozeWinklera(e_, d);
      if (ok) nowy = OpisPodlozaWinklera(e_, d), wszystkie = d.DlaWszystkich;
    }
  }
  if (ok) ZmienOpisWinklera(e_, numer, nowy, wszystkie);
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void OknoPodloza::EdytujPodlozeWarstwowe(Edytor& e, std::uint8_t numer) {
  std::vector<TPodloze> warstwy;
  if (e.Pliki().TGR.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().TGR, warstwy));  // read only: a damaged file gives its whole records
  std::erase_if(warstwy, [numer](const TPodloze& t) { return t.Numer != numer; });
  if (warstwy.empty()) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  // The dialog numbers its layers one above the number it is given.
  std::vector<TPodloze> nowe;
  {
    TFormWarstwy f(e_, warstwy, static_cast<std::uint8_t>(numer - 1), e.TypModelu() == TypModeluZadania::Powloka,
                   warstwy.front().Wartosc68, okno_.SpeedButtonMenu.Down());
    if (Modalnie(f)) nowe = f.Warstwy();
  }
  ZmienPodlozeWarstwowe(e, numer, nowe);
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void OknoPodloza::EdytujPodlozeJednorodne() {
  okno_.KoniecTrybuEdycji(false, false);
  std::vector<TPodloze> tgr;
  if (e_.Pliki().TGR.Istnieje()) static_cast<void>(CzytajRekordy(e_.Pliki().TGR, tgr));  // read only: a damaged file gives its whole records
  if (e_.Naglowek().RodzajPodloza != 2 || tgr.empty()) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  TPodloze t{};
  bool ok = false;
  {
    TFormBusines f(e_, tgr.front(), e_.TypModelu() == TypModeluZadania::Powloka, okno_.SpeedButtonMenu.Down(), true);
    ok = Modalnie(f) && OpisPolprzestrzeni(e_, f.Dane(), t);
  }
  if (ok) {
    t.Numer = 1;
    ZapiszPolprzestrzen(e_, t);
    ZapamietajKrok(e_);
  }
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void OknoPodloza::WybierzOpisPodloza(std::uint8_t numer, bool zListy) {
  okno_.KoniecTrybuEdycji(false, false);
  const std::uint8_t rodzaj = e_.Naglowek().RodzajPodloza;
  std::vector<TPodloze> tgr;
  if (e_.Pliki().TGR.Istnieje()) static_cast<void>(CzytajRekordy(e_.Pliki().TGR, tgr));  // read only: a damaged file gives its whole records
  // A Winkler description is its record; the layers of a subsoil share
  // their number and the first stands for them.
  const TPodloze* opis = nullptr;
  if (rodzaj == 3 && numer >= 1 && numer <= tgr.size()) opis = &tgr[numer - 1];
  for (std::size_t i = 0; rodzaj == 1 && opis == nullptr && i < tgr.size(); ++i)
    if (tgr[i].Numer == numer) opis = &tgr[i];
  if (opis == nullptr) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  TPodloze t = *opis;
  if (e_.LiczbaPretow() == 0) t.Wartosc68 = 0;
  const bool powloka = e_.TypModelu() == TypModeluZadania::Powloka;
  if (powloka && rodzaj == 1 && !okno_.TylkoPlyty.Checked()) okno_.TylkoPlyty.Click();
  bool prety = PretyNaPodlozu(e_);
  if (powloka) {
    bool zapytano = false;
    if (e_.LiczbaPretow() > 0 && e_.LiczbaPlaskich() > 0 && !okno_.TylkoBelki.Checked() && !okno_.TylkoPlyty.Checked()) {
      if (ZapytajPretyLubPowloki(e_, PierwszyPrzycisk::Powloki) == WyborRodzajuElementow::Zamkniete) {
        okno_.KoniecTrybuEdycji(true, true);
        return;
      }
      zapytano = true;
    }
    prety = e_.LiczbaPlaskich() == 0 || okno_.TylkoBelki.Checked();
    // A Winkler description belongs to bars or to shells: checked for the
    // menu's choice always, for the list's only after the question.
    if (rodzaj == 3 && (!zListy || zapytano) && prety != (t.Wartosc68 > 0)) {
      KomunikatEdytora(e_, KomunikatUwaga,
                       prety ? "To jest opis podłoża Winklera dla powłok" : "To jest opis podłoża Winklera dla prętów",
                       "", "OK");
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
  }
  e_.Podpory.BiezacePodloze = t;
  if (KrawedzieNaPodlozu(e_)) {
    WybierzKrawedzieNaPodloze(e_, numer, "Podłoże Winklera C=" + t.Opis.Tekst());
    return;
  }
  if (prety) {
    const double maks = t.Wartosc68;
    okno_.EdycjaGeometrii->RozpocznijWyborPretow("Podłoże Winklera C=" + t.Opis.Tekst(), [this, numer, maks] {
      const std::vector<std::int32_t> wybrane = e_.ZbiorWyboru;
      if (wybrane.empty()) return;
      PrzypiszPodlozePretom(e_, numer, wybrane);
      PodzielDlugiePrety(e_, wybrane, maks);
      okno_.Przerysuj();
    });
    return;
  }
  const std::string prompt =
      rodzaj == 3 ? "Podłoże Winklera C=" + t.Opis.Tekst()
                  : "Podłoże uwarstwione nr: " + std::to_string(numer) + " (" + t.Opis.Tekst() + ")";
  WybierzPlaskieNaPodloze(e_, numer, prompt);
}

void OknoPodloza::SkalujPodlozeWinklera() {
  okno_.KoniecTrybuEdycji(false, false);
  if (MnoznikPodloza_ == 0) MnoznikPodloza_ = 1.0;
  std::string tekst;
  {
    // The load-scaling dialog, with the subsoil's captions and no note.
    TFormSkalaObc d(e_, obciazenia::RodzajSkalowania::SilySkupione);
    d.SetCaption("Podłoże Winklera");
    // The factor's label takes two lines beside its field: the dialog is
    // laid out again for them.
    d.Label1.SetCaption("Zmiana\nsztywności");
    ui::Resize(d, d.Label1, 0, 0);
    d.CheckBoxZapisz.SetVisible(false);
    d.OnActivate = [&d](ui::Component*) { d.SpeedButtonNotka.SetVisible(false); };
    d.EditSkala.SetText(FormatujPole(e_.Liczby, 0, 4, 4, MnoznikPodloza_));
    if (Modalnie(d)) tekst = d.EditSkala.Text();
  }
  if (tekst.empty()) {
    MnoznikPodloza_ = 1.0;
  } else {
    MnoznikPodloza_ = TekstNaLiczbe(e_.Liczby, tekst);
    const double prog = e_.Naglowek().LiczbaMinimalna > 0 ? e_.Naglowek().LiczbaMinimalna : 1e-6;
    if (std::fabs(MnoznikPodloza_ - 1) >= prog) SkalujOpisyWinklera(e_, MnoznikPodloza_);
  }
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void OknoPodloza::ZadajPodlozeWinkleraPlaskich(Edytor& e) {
  UkladDialoguWinklera u;
  const bool powloka = e.TypModelu() == TypModeluZadania::Powloka;
  u.Styczna = u.StycznaZaznaczona = u.Strony = powloka;
  u.Nieliniowe = okno_.SpeedButtonMenu.Down();
  if (e.Naglowek().LiczbaMinimalna > 0) u.ProgZera = e.Naglowek().LiczbaMinimalna;
  // The numbers in a stiffness file are those of the model without its
  // removed elements.
  u.Czytaj = [&e] {
    if (e.LiczbaUsunietychPretow > 0 || e.LiczbaUsunietychPlaskich > 0) SkasujElementy(e, false);
    return e.LiczbaPlaskich();
  };
  DanePodlozaWinklera d;
  std::vector<double> sztywnosci;
  bool ok = false;
  {
    TPodloze biezace = e.Podpory.BiezacePodloze;
    if (e.Naglowek().RodzajPodloza != 3 || biezace.Wartosc68 > 0) biezace = TPodloze{};
    const std::string folder = platform::GetCurrentFolder();
    TFormWinkler f(e_, biezace, u);
    ok = Modalnie(f);
    if (ok) d = f.Dane();
    sztywnosci = std::move(f.SztywnosciElementow);
    static_cast<void>(platform::SetCurrentFolder(folder));  // the folder restored; one gone meanwhile leaves the current one
  }
  if (ok && !sztywnosci.empty()) {
    // A stiffness for every element: its descriptions and records at once,
    // without a pick.
    if (SprawdzPodlozeWinklera(e_, d)) PodlozeZeSztywnosciElementow(e, OpisPodlozaWinklera(e_, d), sztywnosci);
    okno_.KoniecTrybuEdycji(true, true);
    okno_.Przerysuj();
    return;
  }
  const std::uint8_t numer = ok && SprawdzPodlozeWinklera(e_, d) ? DopiszOpisWinklera(e, OpisPodlozaWinklera(e_, d)) : 0;
  if (numer == 0) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  WybierzPlaskieNaPodloze(e, numer, "Podłoże Winklera C=" + e.Podpory.BiezacePodloze.Opis.Tekst());
}

bool OknoPodloza::PoczatekPodlozaPlaskich(Edytor& e) {
  okno_.KoniecTrybuEdycji(false, false);
  if (!PlaskieNaPodlozu(e)) {
    okno_.KoniecTrybuEdycji(true, true);
    return false;
  }
  if (e.TypModelu() == TypModeluZadania::Powloka && !okno_.TylkoPlyty.Checked()) okno_.TylkoPlyty.Click();
  return true;
}

void OknoPodloza::ZadajPodlozeWarstwowe() {
  if (!PoczatekPodlozaPlaskich(e_)) return;
  const bool powloka = e_.TypModelu() == TypModeluZadania::Powloka;
  std::vector<TPodloze> warstwy;
  {
    TFormWarstwy f(e_, {}, NajwyzszyNumerPodloza(e_), powloka, e_.Podpory.BiezacePodloze.Wartosc68,
                   okno_.SpeedButtonMenu.Down());
    if (Modalnie(f)) warstwy = f.Warstwy();
  }
  const std::uint8_t numer = DopiszPodlozeWarstwowe(e_, warstwy);
  if (numer == 0) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  WybierzPlaskieNaPodloze(e_, numer, "Podłoże uwarstwione nr: " + std::to_string(numer) + " (" +
                                        e_.Podpory.BiezacePodloze.Opis.Tekst() + ")");
}

void OknoPodloza::ZadajPodlozeJednorodne() {
  if (!PoczatekPodlozaPlaskich(e_)) return;
  const bool powloka = e_.TypModelu() == TypModeluZadania::Powloka;
  TPodloze t{};
  bool ok = false;
  {
    TFormBusines f(e_, e_.Podpory.BiezacePodloze, powloka, okno_.SpeedButtonMenu.Down());
    ok = Modalnie(f) && OpisPolprzestrzeni(e_, f.Dane(), t);
  }
  if (!ok) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  ZapiszPolprzestrzen(e_, t);
  if (!powloka) {
    // A plate rests on the half-space as a whole.
    std::vector<std::int32_t> wszystkie;
    for (std::size_t k = 0; k < e_.ElementyPlaskie.size(); ++k) wszystkie.push_back(static_cast<std::int32_t>(k + 1));
    PrzypiszPodlozePlaskim(e_, 1, wszystkie);
    okno_.KoniecTrybuEdycji(true, true);
    okno_.Przerysuj();
    return;
  }
  WybierzPlaskieNaPodloze(e_, 1, "Podłoże jednorodne E=" + FormatujWartosc(e_.Liczby, 0, 4, 2, t.C) + "MPa/m");
}

void OknoPodloza::WybierzPlaskieNaPodloze(Edytor& e, std::uint8_t numer, const std::string& prompt) {
  okno_.EdycjaGeometrii->RozpocznijWyborPretow(prompt, [this, &e, numer] {
    const std::vector<std::int32_t> plaskie = EdycjaOkna::WybranePlaskie(e);
    if (plaskie.empty()) return;
    // The layered subsoil and the half-space lie under a level region.
    if (e.TypModelu() == TypModeluZadania::Powloka && e.Naglowek().RodzajPodloza != 3) {
      double zmin = 1e300, zmax = -1e300;
      for (std::int32_t p : plaskie)
        for (std::int32_t w : e.ElementyPlaskie[p - 1].Wezly)
          if (w > 0 && static_cast<std::size_t>(w) <= e.WspolrzedneWezlow.size()) {
            zmin = std::min(zmin, e.WspolrzedneWezlow[w - 1].z);
            zmax = std::max(zmax, e.WspolrzedneWezlow[w - 1].z);
          }
      if (zmax - zmin > 0.001) {
        KomunikatEdytora(e_, KomunikatUwaga, "Wybrany obszar nie jest poziomy", "");
        return;
      }
    }
    PrzypiszPodlozePlaskim(e, numer, plaskie);
    okno_.Przerysuj();
  });
}

void OknoPodloza::ZadajPodlozeWinkleraKrawedzi(Edytor& e) {
  const TypModeluZadania typ = e.TypModelu();
  UkladDialoguWinklera u;
  u.Styczna = true;
  u.StycznaZaznaczona = typ == TypModeluZadania::Powloka;
  // An axisymmetric solid has no non-linear subsoil.
  u.Nieliniowe = okno_.SpeedButtonMenu.Down() && typ != TypModeluZadania::OsiowaSymetria;
  if (e.Naglowek().LiczbaMinimalna > 0) u.ProgZera = e.Naglowek().LiczbaMinimalna;
  DanePodlozaWinklera d;
  bool ok = false;
  {
    TPodloze biezace = e.Podpory.BiezacePodloze;
    if (e.Naglowek().RodzajPodloza != 3 || biezace.Wartosc68 > 0) biezace = TPodloze{};
    TFormWinkler f(e_, biezace, u);
    ok = Modalnie(f);
    if (ok) d = f.Dane();
  }
  const std::uint8_t numer = ok && SprawdzPodlozeWinklera(e_, d) ? DopiszOpisWinklera(e, OpisPodlozaWinklera(e_, d)) : 0;
  if (numer == 0) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  WybierzKrawedzieNaPodloze(e, numer, "Podłoże Winklera C=" + e.Podpory.BiezacePodloze.Opis.Tekst());
}

void OknoPodloza::WybierzKrawedzieNaPodloze(Edytor& e, std::uint8_t numer, const std::string& prompt) {
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow(prompt, [this, &e, numer] {
    const std::vector<std::int32_t> wezly = e.ZbiorWyboru;
    if (wezly.size() < 2) return;
    // The sides given are shown at once.
    if (PrzypiszPodlozeKrawedziom(e, numer, wezly) > 0) {
      PokazIkonyPodloza.SetChecked(true);
      e.Rysunek.PodlozeNaSzkicu = true;
    }
    okno_.Przerysuj();
  });
  // The sides lie along a line: a segment picks them.
  okno_.EdycjaGeometrii->OdcinekWybor.Click();
}

void OknoPodloza::UsunWybranePodloze() {
  okno_.KoniecTrybuEdycji(false, false);
  std::vector<TPodlozeElementu> egr;
  if (e_.Pliki().EGR.Istnieje()) static_cast<void>(CzytajRekordy(e_.Pliki().EGR, egr));  // read only: a damaged file gives its whole records
  const TypModeluZadania typ = e_.TypModelu();
  bool prety = ModelPretowy(typ);
  if (typ == TypModeluZadania::Powloka && !e_.Naglowek().TylkoTarcza) {
    const bool saPrety = std::any_of(egr.begin(), egr.end(), [](const TPodlozeElementu& g) { return g.Wezel1 > 0; });
    const bool saPowloki = std::any_of(egr.begin(), egr.end(), [](const TPodlozeElementu& g) { return g.Wezel1 == 0; });
    if (saPrety && saPowloki && !okno_.TylkoBelki.Checked() && !okno_.TylkoPlyty.Checked()) {
      if (ZapytajPretyLubPowloki(e_, PierwszyPrzycisk::Powloki) == WyborRodzajuElementow::Zamkniete) {
        okno_.KoniecTrybuEdycji(true, true);
        return;
      }
    }
    prety = okno_.TylkoBelki.Checked() || !saPowloki;
  }
  // Only the elements of the family that rest on a subsoil can be picked;
  // an element that loses its subsoil can be picked no more.
  const bool powloka = typ == TypModeluZadania::Powloka && !e_.Naglowek().TylkoTarcza;
  const std::size_t liczba = prety ? e_.ElementyPretowe.size() : e_.ElementyPlaskie.size();
  auto naPodlozu = std::make_shared<std::vector<std::uint8_t>>(liczba, 0);
  for (const TPodlozeElementu& g : egr)
    if (g.Element >= 1 && static_cast<std::size_t>(g.Element) <= liczba && (!powloka || (g.Wezel1 > 0) == prety))
      (*naPodlozu)[static_cast<std::size_t>(g.Element - 1)] = 1;
  okno_.EdycjaGeometrii->RozpocznijWyborPretow("Usuwanie podłoża - wybierz elementy", [this, prety, naPodlozu] {
    std::vector<std::int32_t> wybrane;
    for (std::int32_t n : prety ? e_.ZbiorWyboru : EdycjaOkna::WybranePlaskie(e_))
      if (n >= 1 && static_cast<std::size_t>(n) <= naPodlozu->size() && (*naPodlozu)[static_cast<std::size_t>(n - 1)])
        wybrane.push_back(n);
    if (wybrane.empty()) return;
    if (UsunPodlozeElementow(e_, wybrane, prety) > 0 && !e_.Pliki().EGR.Istnieje())
      okno_.SpeedButtonPodloze.GetFont().Color = ui::clBlue;
    for (std::int32_t n : wybrane) {
      (*naPodlozu)[static_cast<std::size_t>(n - 1)] = 0;
      if (prety && static_cast<std::size_t>(n) <= e_.DoWyboruPrety.size()) e_.DoWyboruPrety[static_cast<std::size_t>(n - 1)] = 0;
    }
    okno_.Przerysuj();
  });
  if (prety)
    for (std::size_t b = 0; b < e_.DoWyboruPrety.size() && b < liczba; ++b) e_.DoWyboruPrety[b] &= (*naPodlozu)[b];
  if (std::none_of(naPodlozu->begin(), naPodlozu->end(), [](std::uint8_t m) { return m != 0; }))
    PiszNaSzkicu(e_, okno_.PaintBoxSzkic.Canvas(), okno_.PaintBoxSzkic.Width(), ui::clRed, " Nie ma elementów na podłożu ",
                 okno_.PaintBoxSzkic.Height() / 2);
}

void OknoPodloza::PodzielDlugiePrety(Edytor& e, const std::vector<std::int32_t>& prety, double maks) {
  if (!(maks > 0)) return;
  TNaglowekZadania& h = e.Naglowek();
  const float minimalna = h.DlugoscMinimalna;
  h.DlugoscMinimalna = static_cast<float>(maks / 3);
  const std::vector<std::int32_t> wybor = e.ZbiorWyboru;
  const std::int32_t czesci = e.Edycja.LiczbaCzesci;
  // Bars cut into the same number of pieces are cut by one command: one
  // undo step for each number.
  std::map<int, std::vector<std::int32_t>> wgLiczbyCzesci;
  for (std::int32_t p : prety) {
    if (p < 1 || p > e.LiczbaPretow()) continue;
    const TPret& b = e.ElementyPretowe[p - 1];
    if (b.Wezel1 <= 0) continue;
    const TWezel& a = e.WspolrzedneWezlow[b.Wezel1 - 1];
    const TWezel& c = e.WspolrzedneWezlow[b.Wezel2 - 1];
    const double L = std::sqrt((c.x - a.x) * (c.x - a.x) + (c.y - a.y) * (c.y - a.y) + (c.z - a.z) * (c.z - a.z));
    const int k = static_cast<int>(std::ceil(L / maks - 1e-9));
    if (k > 1) wgLiczbyCzesci[k].push_back(p);
  }
  for (const auto& [k, grupa] : wgLiczbyCzesci) {
    e.ZbiorWyboru = grupa;
    e.Edycja.LiczbaCzesci = k;
    PodzielPrety(e);
  }
  e.Edycja.LiczbaCzesci = czesci;
  e.ZbiorWyboru = wybor;
  h.DlugoscMinimalna = minimalna;
  ZapiszNaglowekZadania(e);
}

void OknoPodloza::OdczytajPodloze(bool lista) {
  okno_.KoniecTrybuEdycji(false, false);
  std::vector<TPodlozeElementu> egr;
  if (e_.Pliki().EGR.Istnieje()) static_cast<void>(CzytajRekordy(e_.Pliki().EGR, egr));  // read only: a damaged file gives its whole records
  const TypModeluZadania typ = e_.TypModelu();
  // A shell whose bars and shells both rest on a subgrade says which is
  // read.
  if (typ == TypModeluZadania::Powloka && !e_.Naglowek().TylkoTarcza && !okno_.TylkoBelki.Checked() &&
      !okno_.TylkoPlyty.Checked()) {
    const bool saPrety = std::any_of(egr.begin(), egr.end(), [](const TPodlozeElementu& g) { return g.Wezel1 > 0; });
    const bool saPowloki = std::any_of(egr.begin(), egr.end(), [](const TPodlozeElementu& g) { return g.Wezel1 == 0; });
    if (saPrety && saPowloki &&
        ZapytajPretyLubPowloki(e_, PierwszyPrzycisk::Powloki) == WyborRodzajuElementow::Zamkniete) {
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
  }
  // The labels are drawn with the subgrade.
  e_.Podpory.PokazOdczytyPodloza = true;
  PokazIkonyPodloza.SetChecked(true);
  e_.Rysunek.PodlozeNaSzkicu = true;
  const bool wezly = typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza ||
                     (typ == TypModeluZadania::Powloka && e_.Naglowek().TylkoTarcza);
  const bool prety = !wezly && (ModelPretowy(typ) || (typ == TypModeluZadania::Powloka && okno_.TylkoBelki.Checked()));
  if (lista) {
    ListujMiejscaPodloza(egr, prety, wezly);
    okno_.Przerysuj();
    return;
  }
  // The subgrade descriptions an entry would read, the value compared
  // when only distinct values are labelled.
  auto klucz = [this, egr](bool pret) {
    return [this, egr, pret](std::int32_t n) {
      TOdczytRysunku o{};
      o.Numer = n;
      o.PiszNumer = pret ? 1 : 0;
      std::string k;
      for (const TPodlozeElementu& g : egr)
        if (OdczytDotyczyPodloza(e_, o, g)) k += KluczWartosci({double(g.Opis)});
      return k;
    };
  };
  auto dodaj = [this](std::int32_t n, bool pret) {
    TOdczytRysunku o{};
    o.Rodzaj = kOdczytPodloza;
    o.Numer = n;
    o.PiszNumer = pret ? 1 : 0;
    e_.Opisy.OdczytyRysunku.push_back(o);
  };
  if (wezly) {
    okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Wybierz węzły do odczytu", [this, dodaj, klucz] {
      for (std::int32_t n : OdczytyRoznychWartosci(e_, e_.ZbiorWyboru, klucz(false))) dodaj(n, false);
      okno_.Przerysuj();
    });
  } else {
    okno_.EdycjaGeometrii->RozpocznijWyborPretow("Wybierz elementy do odczytu", [this, prety, dodaj, klucz] {
      for (std::int32_t n : OdczytyRoznychWartosci(e_, prety ? e_.ZbiorWyboru : EdycjaOkna::WybranePlaskie(e_), klucz(prety)))
        dodaj(n, prety);
      okno_.Przerysuj();
    });
  }
  okno_.Przerysuj();
}

void OknoPodloza::PokazParametryPodloza() {
  std::vector<TPodloze> tgr;
  if (e_.Pliki().TGR.Istnieje()) static_cast<void>(CzytajRekordy(e_.Pliki().TGR, tgr));  // read only: a damaged file gives its whole records
  const bool prety = okno_.TylkoBelki.Checked();
  const ListaParametrowPodloza l = ParametryPodloza(e_, tgr, prety);
  if (l.Tytul.empty()) return;
  PokazListeZFormatem(okno_, e_, "TFormListaPodloza", l.Tytul, l.Naglowki,
                      [this, &tgr, prety] { return ParametryPodloza(e_, tgr, prety).Wiersze; }, l.Linie);
}

// One pick lists what it found and ends the command.
void OknoPodloza::ListujMiejscaPodloza(const std::vector<TPodlozeElementu>& egr, bool prety, bool wezly) {
  auto pokaz = [this, egr, prety, wezly] {
    std::vector<TPodloze> tgr;
    if (e_.Pliki().TGR.Istnieje()) static_cast<void>(CzytajRekordy(e_.Pliki().TGR, tgr));  // read only: a damaged file gives its whole records
    const std::vector<std::int32_t> wybrane = prety || wezly ? e_.ZbiorWyboru : EdycjaOkna::WybranePlaskie(e_);
    const ListaParametrowPodloza l = ElementyNaPodlozu(e_, tgr, egr, wybrane, prety, wezly);
    if (l.Wiersze.empty()) return;
    // "Numer" is offered, "Format" is not.
    PokazListeZNumerem(okno_, e_, "TFormListaElementowNaPodlozu", l.Tytul, l.Naglowki,
                       [&] { return ElementyNaPodlozu(e_, tgr, egr, wybrane, prety, wezly).Wiersze; }, false, l.Linie);
    // "Zakończ" frees this handler: nothing of it is touched after.
    TFormDane& okno = okno_;
    okno.SpeedButtonZakoncz.Click();
    okno.Przerysuj();
  };
  if (wezly) okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Lista miejsc podłoża - wybierz węzły", pokaz);
  else okno_.EdycjaGeometrii->RozpocznijWyborPretow("Lista miejsc podłoża - wybierz elementy", pokaz);
}

}  // namespace qd6::edytor
