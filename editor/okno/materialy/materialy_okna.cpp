#include "editor/okno/materialy/materialy_okna.h"

#include <algorithm>

#include "editor/cofanie.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "komunikaty/komunikat.h"
#include "common/rodzaj_obliczen.h"
#include "editor/komunikaty.h"
#include "editor/materialy/materialy.h"
#include "editor/materialy/materialy_pelne.h"
#include "editor/materialy/zmiany_materialu.h"
#include "editor/okno/materialy/dialogi_materialow.h"
#include "editor/okno/materialy/baza_materialow.h"
#include "editor/okno/materialy/dialogi_pelne.h"
#include "editor/obliczenia/obliczenia.h"
#include "platform/pliki.h"
#include "editor/model.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/okno_formatu.h"
#include "editor/okno/szkic.h"
#include "editor/okno/wydruk_szkicu.h"
#include "editor/porady.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace {

// The program folder, where the material bases lie.
// The number of a list item "n.name": the text before the first ".".
std::int32_t NumerPozycji(const std::string& napis) {
  std::string s = napis;
  s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
  return std::atoi(s.substr(0, s.find('.')).c_str());
}

std::vector<std::string> WierszeMaterialow(const std::vector<TMaterial>& materialy) {
  std::vector<std::string> w;
  int n = 0;
  for (const TMaterial& m : materialy) w.push_back(std::to_string(++n) + "." + m.Nazwa.Tekst());
  return w;
}

}  // namespace

MaterialyOkna::MaterialyOkna(Edytor& e, TFormDane& okno)
    : PopupMenuMat(&okno, "PopupMenuMat"),
      PokazMat(&PopupMenuMat, "PokazMat", "Pokaż materiał"),
      JakPokazac(&PopupMenuMat, "JakPokazac", "Jak pokazać"),
      MapaMat(&JakPokazac, "MapaMat", "Mapa"),
      BrzegiMat(&JakPokazac, "BrzegiMat", "Brzegi"),
      Stal(&PopupMenuMat, "Stal", "Stal.."),
      Beton(&PopupMenuMat, "Beton", "Beton.."),
      Drewno(&PopupMenuMat, "Drewno", "Drewno.."),
      InnyMat(&PopupMenuMat, "InnyMat", "Inny materiał.."),
      MatGrunt(&PopupMenuMat, "MatGrunt", "Grunt.."),
      ZadajMat(&PopupMenuMat, "ZadajMat", "Zadaj materiał"),
      EdytujMat(&PopupMenuMat, "EdytujMat", "Edytuj materiał"),
      UsunWszystkieMat(&PopupMenuMat, "UsunWszystkieMat", "Usuń wszystkie"),
      UsunZbedneMat(&PopupMenuMat, "UsunZbedneMat", "Usuń zbędne"),
      ZamienMat(&PopupMenuMat, "ZamienMat", "Zamień mat.."),
      OdczytMat(&PopupMenuMat, "OdczytMat", "Odczyt materiału"),
      ListaMat(&PopupMenuMat, "ListaMat", "Lista materiałów"),
      ListaMat2(&PopupMenuMat, "ListaMat2", "Lista materiałów"),
      ListaPierwsze(&ListaMat2, "ListaPierwsze", "Pierwsze elementy"),
      ListaDrugie(&ListaMat2, "ListaDrugie", "Drugie elementy"),
      ListaRazem(&ListaMat2, "ListaRazem", "Razem"),
      ListaZmiennosci(&PopupMenuMat, "ListaZmiennosci", "Lista zmienności"),
      UsunZmiennosci(&PopupMenuMat, "UsunZmiennosci", "Usuń zmienności"),
      PelnyMat(&PopupMenuMat, "PelnyMat", "Pełny opis.."),
      ZBazyInny(&PopupMenuMat, "ZBazyInny", "Z bazy Inny"),
      EdycjaBazyInny(&PopupMenuMat, "EdycjaBazyInny", "Edycja bazy Inny"),
      EdycjabazyPelny(&PopupMenuMat, "EdycjabazyPelny", "Edycja bazy Pełny"),
      ZadajPlast(&PopupMenuMat, "ZadajPlast", "Zadaj materiał"),
      e_(e), okno_(okno) {
  MapaMat.SetChecked(true);
  okno_.SpeedButtonMater.OnClick = [this](ui::Component*) {
    Sufler(e_, "Materiał");
    PrzygotujMenuMaterialow(e_);
    const ui::TPoint p = ui::Mouse().CursorPos();
    PopupMenuMat.Popup(p.X, p.Y);
  };
  Stal.OnClick = [this](ui::Component*) { ZadajMaterial(e_, Rodzaj::Stal); };
  Beton.OnClick = [this](ui::Component*) { ZadajMaterial(e_, Rodzaj::Beton); };
  Drewno.OnClick = [this](ui::Component*) { ZadajMaterial(e_, Rodzaj::Drewno); };
  InnyMat.OnClick = [this](ui::Component*) { ZadajMaterial(e_, Rodzaj::Inny); };
  MatGrunt.OnClick = [this](ui::Component*) { ZadajMaterialGrunt(e_); };
  PelnyMat.OnClick = [this](ui::Component*) {
    // Bars cannot take a full description: the sketch turns to the shells
    // alone, which the description is picked on.
    if (e_.LiczbaPretow() > 0 && e_.LiczbaPlaskich() > 0) {
      KomunikatEdytora(e_, "INFORMACJA", "Ten opis materiału może być", "zadany tylko w powłokach");
      okno_.TylkoPlytyClick();
    }
    ZadajMaterial(e_, Rodzaj::Pelny);
  };
  EdycjaBazyInny.OnClick = [this](ui::Component*) { EdytujBazeMaterialow(e_, false); };
  EdycjabazyPelny.OnClick = [this](ui::Component*) { EdytujBazeMaterialow(e_, true); };
  PokazMat.OnClick = [this](ui::Component*) {
    // A shell model with both kinds shown asks which: closing the question
    // leaves the display as it was.
    if (e_.TypModelu() == TypModeluZadania::Powloka && !WybierzPretyLubPowloki(okno_, e_)) return;
    StanRysunku& r = e_.Rysunek;
    e_.Przekroje.PrzekrojeKolorami = false;
    r.PokazMat = !r.PokazMat;
    r.MapaMat = MapaMat.Checked();
    // The material display takes the place of the thickness and section
    // displays.
    r.PokazPrz = r.PokazGrubosci = false;
    if (okno_.PrzekrojeIGrubosci)
      for (ui::MenuItem* i : {&okno_.PrzekrojeIGrubosci->PokazGrub, &okno_.PrzekrojeIGrubosci->PokazGrub2,
                              &okno_.PrzekrojeIGrubosci->PokazPrz})
        i->SetChecked(false);
    PokazMat.SetChecked(r.PokazMat);
    Odswiez();
  };
  auto jak = [this](bool mapa) {
    MapaMat.SetChecked(mapa);
    BrzegiMat.SetChecked(!mapa);
    e_.Rysunek.PokazMat = true;
    e_.Rysunek.MapaMat = mapa;
    PokazMat.SetChecked(true);
    Odswiez();
  };
  MapaMat.OnClick = [jak](ui::Component*) { jak(true); };
  BrzegiMat.OnClick = [jak](ui::Component*) { jak(false); };
  UsunWszystkieMat.OnClick = [this](ui::Component*) {
    // "Nie" is the first answer, so that Enter keeps the materials.
    if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć opis wszystkich materiałów?", "", "Nie", "Tak")) UsunMaterialy(e_);
    ZapiszElementyIKrok(e_);
  };
  UsunZbedneMat.OnClick = [this](ui::Component*) {
    if (UsunZbedneZPytaniem(e_)) ZapiszElementyIKrok(e_);
  };
  // Plastic analysis: material 1 in every plane element, then the materials
  // left unused may go; the plane elements are written either way.
  ZadajPlast.OnClick = [this](ui::Component*) {
    if (!KomunikatEdytora(e_, "PYTANIE", "Wyniki będą niezgodne z danymi", "Kontynuować?", "Tak", "Nie")) return;
    e_.Naglowek().ModelZmieniony = 1;
    for (TElementPlaski& el : e_.ElementyPlaskie) el.Material = 1;
    UsunZbedneZPytaniem(e_);
    ZapiszElementyIKrok(e_);
  };
  ZamienMat.OnClick = [this](ui::Component*) { Zamien(e_); };
  ListaZmiennosci.OnClick = [this](ui::Component*) {
    // The factors in the listing's decimals, which "Format" chooses.
    auto wiersze = [this] {
      const TrybListyLiczb lista(e_.Liczby);
      return WierszeZmianModuluE(e_);
    };
    TFormListaKolumn d("TFormListy", "Zmiana modułu E", {"Schemat", "Materiał", "Mnożnik E"}, wiersze());
    d.UstawZadanie(e_);
    // The rows lead with their load case, not with a number of their own:
    // "Numer" is kept in the task and leaves them as they are.
    d.UstawNumeracje(e_.Naglowek().ListaNumer != 0, [wiersze](bool) { return wiersze(); });
    UstawFormatListy(d, okno_, e_, wiersze);
    okno_.PokazDialog(d);
  };
  UsunZmiennosci.OnClick = [this](ui::Component*) {
    if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć zmiany materiału w schematach?", "", "Tak", "Nie")) return;
    if (!UsunZmianyMaterialu(e_)) KomunikatEdytora(e_, KomunikatBlad, "Nie można usunąć pliku", e_.Pliki().ZMM.Nazwa());
    ZapamietajKrok(e_);
    Odswiez();
  };
  okno_.ListaWyboru->Zarejestruj("Materiał", [this](int i, const std::string&) { ZadajMaterialZMenu(e_, i + 1); });
  ListaMat.OnClick = [this](ui::Component*) {
    e_.Materialy.WyborPodwojnych = 0;
    PokazListeMaterialow(e_);
  };
  for (auto [pozycja, wybor] : {std::pair{&ListaPierwsze, 1}, std::pair{&ListaDrugie, 2}, std::pair{&ListaRazem, 0}})
    pozycja->OnClick = [this, w = wybor](ui::Component*) {
      ListaPierwsze.SetChecked(w == 1);
      ListaDrugie.SetChecked(w == 2);
      e_.Materialy.WyborPodwojnych = w;
      PokazListeMaterialow(e_);
      e_.Materialy.WyborPodwojnych = 0;
    };
  OdczytMat.OnClick = [this](ui::Component*) {
    // No material is marked on the sketch until one is read out.
    e_.Materialy.Numer = 0;
    e_.Materialy.Podglad = e_.Materialy.Odczyt = true;
    okno_.EdycjaGeometrii->RozpocznijWyborPretow("Wybierz miejsce", [this] { OdczytajWybrany(e_); });
  };
  // "Zakończ" ends the assignment pick too.
  zakonczPoprzednie_ = okno_.SpeedButtonZakoncz.OnClick;
  okno_.SpeedButtonZakoncz.OnClick = [this](ui::Component* c) {
    StanMaterialow& s = e_.Materialy;
    s.Zadawanie = s.Podglad = s.Odczyt = false;
    if (zakonczPoprzednie_) zakonczPoprzednie_(c);
  };
}

void MaterialyOkna::PrzygotujMenuMaterialow(Edytor& e) {
  if (e.LiczbaMaterialow == 0) e.LiczbaMaterialow = static_cast<std::int32_t>(e.Pliki().MAT.LiczbaRekordow());
  // The materials as far as .MAT can be read: a damaged tail drops only the
  // records it cuts. A file that yields none while materials were counted
  // takes every reference with it, so that no element names a missing
  // record; the menu is then made for a model without materials.
  {
    std::vector<TMaterial> czytelne;
    if (e.Pliki().MAT.Istnieje()) static_cast<void>(e.Pliki().MAT.CzytajWszystkie(czytelne));  // a damaged file gives its whole records
    if (czytelne.empty() && e.LiczbaMaterialow > 0) {
      KomunikatEdytora(e_, "BŁĄD", "Błędy w opisie materiału", "", "OK");
      for (TPret& p : e.ElementyPretowe) p.Material = p.Material2 = 0;
      for (TElementPlaski& p : e.ElementyPlaskie) p.Material = p.Material2 = 0;
      okno_.SpeedButtonMater.GetFont().Color = ui::clBlue;
      e.LiczbaMaterialow = 0;
      ZapiszElementy(e);
    } else {
      e.LiczbaMaterialow = static_cast<std::int32_t>(czytelne.size());
    }
  }
  if (UzupelnijBrakujaceMaterialy(e) && e.LiczbaMaterialow > 1)
    KomunikatEdytora(e_, "UWAGA", "Sprawdz lokalizację materiału", "");
  // A model of plane elements always has a material: the default concrete.
  if (e.LiczbaMaterialow == 0 && e.LiczbaPlaskich() > 0) {
    ZapiszDomyslnyBeton(e, 3);
    ZapiszNaglowekZadania(e);
  }
  std::vector<TMaterial> m;
  if (e.Pliki().MAT.Istnieje()) static_cast<void>(e.Pliki().MAT.CzytajWszystkie(m));  // a damaged file gives its whole records
  e.LiczbaMaterialow = static_cast<std::int32_t>(m.size());
  const bool M = okno_.SpeedButtonMenu.Down();
  const TypModeluZadania typ = e.TypModelu();
  InnyMat.SetVisible(M);
  MatGrunt.SetVisible(typ == TypModeluZadania::Tarcza && M);
  PelnyMat.SetVisible(ModelPlaski(typ) || (typ == TypModeluZadania::Powloka && e.LiczbaPlaskich() > 0));
  std::vector<TMaterial> baza;
  const PlikZadania plikBazy = PlikBazy(FolderBaz(e), BazaMaterialow, sizeof(TMaterial));
  const bool jestBaza = plikBazy.Istnieje();
  ZBazyInny.SetVisible(jestBaza && M);
  EdycjaBazyInny.SetVisible(jestBaza && M);
  EdycjabazyPelny.SetVisible(PlikBazy(FolderBaz(e), BazaDlaPowlok, sizeof(TMaterialPowloki)).Istnieje() && M);
  ZBazyInny.Clear();
  if (jestBaza && M) {
    static_cast<void>(plikBazy.CzytajWszystkie(baza));  // a damaged base offers its whole entries
    for (std::size_t i = 0; i < baza.size(); ++i) {
      const int n = static_cast<int>(i + 1);
      ui::MenuItem* z = ZBazyInny.Add("ZBazyInny" + std::to_string(n), std::to_string(n) + "." + baza[i].Nazwa.Tekst());
      z->OnClick = [this, z](ui::Component*) { MaterialZBazy(e_, NumerPozycji(z->Caption())); };
    }
  }
  const bool kilka = e.LiczbaMaterialow > 1 && M;
  for (ui::MenuItem* i : {&ZadajMat, &EdytujMat, &ZamienMat, &PokazMat}) i->SetVisible(kilka);
  // Another display may have taken the materials' place since.
  PokazMat.SetChecked(e.Rysunek.PokazMat);
  JakPokazac.SetVisible(kilka && e.LiczbaPlaskich() > 0);
  UsunWszystkieMat.SetVisible(e.LiczbaMaterialow > 0 && static_cast<int>(typ) < 7 && M);
  bool zbedne = false;
  for (std::int32_t n = 1; n <= e.LiczbaMaterialow && e.LiczbaMaterialow >= 2; ++n)
    zbedne = zbedne || UzyciaMaterialu(e, n) == 0;
  UsunZbedneMat.SetVisible(zbedne && M);
  OdczytMat.SetVisible(e.Pliki().MAT.Istnieje() && M);
  // A model with second materials lists the first, the second or both.
  const bool drugie = SaDrugieMaterialy(e);
  ListaMat.SetVisible(e.LiczbaMaterialow > 0 && !drugie);
  ListaMat2.SetVisible(e.LiczbaMaterialow > 0 && drugie);
  // The per-case changes of modulus E are listed and deleted while they exist.
  const bool zmiany = e.Pliki().ZMM.Istnieje();
  ListaZmiennosci.SetVisible(zmiany);
  UsunZmiennosci.SetVisible(zmiany);
  // The kinds in use are checked; a single steel, concrete or timber shows
  // its name in its item.
  Stal.SetCaption("Stal..");
  Beton.SetCaption("Beton..");
  Drewno.SetCaption("Drewno..");
  for (ui::MenuItem* i : {&Stal, &Beton, &Drewno, &InnyMat, &MatGrunt}) i->SetChecked(false);
  for (const TMaterial& r : m) {
    if (r.Rodzaj == TRodzajMaterialu::Stal) Stal.SetChecked(true);
    else if (JestBetonem(r.Rodzaj)) Beton.SetChecked(true);
    else if (r.Rodzaj == TRodzajMaterialu::Drewno) Drewno.SetChecked(true);
    else if (r.Rodzaj == TRodzajMaterialu::Inny) InnyMat.SetChecked(true);
    else if (r.Rodzaj == TRodzajMaterialu::Grunt) MatGrunt.SetChecked(true);
  }
  const bool plastyczne =
      e.Naglowek().RodzajObliczen == static_cast<std::uint8_t>(RodzajObliczenZadania::OdksztalceniaPlastyczne) &&
      e.LiczbaMaterialow > 1 && !m.empty();
  ZadajPlast.SetVisible(plastyczne);
  if (plastyczne) ZadajPlast.SetCaption("Zadaj wszędzie " + m[0].Nazwa.Tekst());
  if (m.size() == 1) {
    const std::string nazwa = m[0].Nazwa.Tekst();
    for (auto [slowo, pozycja] : {std::pair<const char*, ui::MenuItem*>{"Stal", &Stal}, {"Beton", &Beton}, {"Drewno", &Drewno}}) {
      const std::size_t i = nazwa.find(slowo);
      if (i == std::string::npos) continue;
      const std::size_t reszta = i + std::string(slowo).size() + 1;
      pozycja->SetCaption(std::string(slowo) + " (" + (reszta < nazwa.size() ? nazwa.substr(reszta) : "") + ")..");
    }
  }
  // The cracked reinforced-concrete plate keeps the materials of the plate
  // it was computed from: nothing that adds, gives or removes one.
  if (e.Naglowek().ZarysowanaPlyta != 0)
    for (ui::MenuItem* i : {&Stal, &Beton, &Drewno, &InnyMat, &PelnyMat, &ZBazyInny, &ZadajMat, &UsunWszystkieMat,
                            &UsunZbedneMat, &ZamienMat})
      i->SetVisible(false);
  // The lists of "Zadaj materiał" and "Edytuj materiał", and the choice
  // list over the sketch with the same lines.
  ZadajMat.Clear();
  EdytujMat.Clear();
  ui::Strings& lista = okno_.ListaWyboru->ListBoxWybor.Items();
  lista.Clear();
  if (kilka) {
    const std::vector<std::string> wiersze = WierszeMaterialow(m);
    for (const std::string& w : wiersze) lista.Add(w);
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
      const std::string numer = std::to_string(i + 1);
      ui::MenuItem* z = ZadajMat.Add("ZadajMat" + numer, wiersze[i]);
      z->OnClick = [this, z](ui::Component*) { ZadajMaterialZMenu(e_, NumerPozycji(z->Caption())); };
      ui::MenuItem* d = EdytujMat.Add("EdytujMat" + numer, wiersze[i]);
      d->OnClick = [this, d](ui::Component*) {
        e_.Materialy.Numer = NumerPozycji(d->Caption());
        if (e_.Pliki().MAT.Czytaj(e_.Materialy.Numer - 1, e_.Materialy.Biezacy) != StanPliku::Ok) return;
        using R = TRodzajMaterialu;
        const R k = e_.Materialy.Biezacy.Rodzaj;
        e_.Materialy.Edycja = true;
        ZadajMaterial(e_, e_.Materialy.Biezacy.PelnyOpis == 1 || k == R::PelnyOpis || k == R::Powlokowy ? Rodzaj::Pelny
                         : k == R::Stal ? Rodzaj::Stal : k == R::Drewno ? Rodzaj::Drewno : k == R::Inny ? Rodzaj::Inny
                         : k == R::Grunt ? Rodzaj::Grunt : Rodzaj::Beton);
        e_.Materialy.Edycja = false;
      };
    }
  }
  // A double click on a line gives that material (ZadajMaterialZListy).
  okno_.ListaWyboru->UstawListeWyboru("Materiał");
}

void MaterialyOkna::ZadajMaterialZMenu(Edytor& e, std::int32_t n) {
  e.Materialy.Numer = n;
  if (e.Pliki().MAT.Czytaj(n - 1, e.Materialy.Biezacy) != StanPliku::Ok) return;
  okno_.ListaWyboru->Ukryj();
  RozpocznijZadawanie(e);
}

void MaterialyOkna::Podlacz(DialogMaterialu& d) {
  d.Rysuj = [this] { DrukujSzkic(e_, okno_); };
  d.Skroty = [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); };
}

void MaterialyOkna::ZadajMaterial(Edytor& e, Rodzaj r) {
  okno_.KoniecTrybuEdycji(false, false);
  TMaterial wynik{};
  bool dodaj = false;
  auto pokaz = [&](DialogMaterialu& d) {
    Podlacz(d);
    if (d.ShowModal() != ui::mrOk) return false;
    wynik = d.Wynik;
    dodaj = d.Dodaj;
    return true;
  };
  bool ok = false;
  switch (r) {
    case Rodzaj::Stal: { TFormStal d(e); ok = pokaz(d); break; }
    case Rodzaj::Beton: { TFormBeton d(e); ok = pokaz(d); break; }
    case Rodzaj::Drewno: { TFormDrewno d(e); ok = pokaz(d); break; }
    case Rodzaj::Inny: { TFormMatInny d(e); ok = pokaz(d); break; }
    case Rodzaj::Grunt: { TFormMatGrunt d(e); ok = pokaz(d); break; }
    case Rodzaj::Pelny: ok = ZadajMaterialPelny(e, wynik, dodaj); break;
  }
  if (!ok) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  const std::int32_t przed = e.LiczbaMaterialow;
  std::string napis;
  if (!ZapiszMaterial(e, wynik, dodaj, napis)) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  okno_.KoniecTrybuEdycji(true, true);
  Odswiez();
  // A shell material gets its axis points picked first, then (when it is
  // not already everywhere) the elements.
  const bool powlokowy = wynik.Rodzaj == TRodzajMaterialu::Powlokowy && e.LiczbaPlaskich() > 0;
  const bool wybor = napis.empty() && dodaj && przed > 0 && e.LiczbaMaterialow >= 2;
  if (!napis.empty()) {
    ui::Canvas& c = okno_.PaintBoxSzkic.Canvas();
    PiszNaSzkicu(e, c, okno_.PaintBoxSzkic.Width(), e.Rysunek.KolorCzerwony, napis, okno_.PaintBoxSzkic.Height() / 2);
  }
  if (powlokowy) {
    RozpocznijMaterialPowloki(e, wybor);
    return;
  }
  // A material added to a model that had materials is given by picking.
  if (wybor) RozpocznijZadawanie(e);
}

void MaterialyOkna::ZadajMaterialGrunt(Edytor& e) {
  // A wall holds one soil, kept as material 1: when the first record is a
  // soil the dialog edits it and OK writes it back there; otherwise the
  // dialog starts from its own values.
  e.Materialy.Edycja = false;
  TMaterial pierwszy{};
  if (PierwszyMaterial(e, pierwszy) && pierwszy.Rodzaj == TRodzajMaterialu::Grunt) {
    e.Materialy.Biezacy = pierwszy;
    e.Materialy.Numer = 1;
    e.Materialy.Edycja = true;
  } else {
    e.Materialy.Biezacy = TMaterial{};
  }
  ZadajMaterial(e, Rodzaj::Grunt);
  e.Materialy.Edycja = false;
}

void MaterialyOkna::RozpocznijMaterialPowloki(Edytor& e, bool potemElementy) {
  okno_.EdycjaGeometrii->RozpocznijWyborTrzechWezlow("Wybierz trzy punkty osi materiału", [this, &e, potemElementy] {
    // The three nodes clicked, as they stand now.
    const auto& w = e.Edycja.PunktyWyboru;
    if (w.size() < 3) return;
    double punkty[3][3];
    for (int i = 0; i < 3; ++i) {
      const std::int32_t n = w[static_cast<std::size_t>(i)].Numer;
      const bool wezel = n >= 1 && n <= e.LiczbaWezlow();
      punkty[i][0] = wezel ? e.WspolrzedneWezlow[n - 1].x : w[static_cast<std::size_t>(i)].x;
      punkty[i][1] = wezel ? e.WspolrzedneWezlow[n - 1].y : w[static_cast<std::size_t>(i)].y;
      punkty[i][2] = wezel ? e.WspolrzedneWezlow[n - 1].z : w[static_cast<std::size_t>(i)].z;
    }
    const bool ok = UstawPunktyMaterialuPowloki(e, e.Materialy.BiezacyPowloki, punkty);
    e.Naglowek().ModelZmieniony = 1;
    ZapiszNaglowekZadania(e);
    if (ok && potemElementy) {
      RozpocznijZadawanie(e);
      return;
    }
    okno_.SpeedButtonZakoncz.Click();
    Odswiez();
  });
}

bool MaterialyOkna::ZadajMaterialPelny(Edytor& e, TMaterial& wynik, bool& dodaj) {
  if (e.TypModelu() != TypModeluZadania::Powloka) {
    TFormMatPelny d(e, FolderBaz(e));
    if (d.ShowModal() != ui::mrOk) return false;
    wynik = d.Wynik;
    dodaj = d.Dodaj;
    return true;
  }
  const bool podglad = e.Materialy.Podglad;
  e.Materialy.Podglad = false;
  TFormMatPow d(e, FolderBaz(e));
  const bool ok = d.ShowModal() == ui::mrOk;
  e.Materialy.Podglad = podglad;
  if (!ok) return false;
  // The shell material goes to .MAP at once, so that the material of kind
  // 6 never names a record that is not there; it is added as a material of
  // its own (given to every element when it is the first).
  e.Materialy.BiezacyPowloki = d.Wynik;
  if (!ZapiszMaterialPowloki(e, e.Materialy.BiezacyPowloki, wynik)) return false;
  dodaj = !e.Materialy.Edycja;
  return true;
}

void MaterialyOkna::MaterialZBazy(Edytor& e, int n) {
  okno_.KoniecTrybuEdycji(false, false);
  const PlikZadania p = PlikBazy(FolderBaz(e), BazaMaterialow, sizeof(TMaterial));
  if (n < 1 || p.Czytaj(n - 1, e.Materialy.Biezacy) != StanPliku::Ok) {
    KomunikatEdytora(e_, "BŁĄD", "Błędy w opisie materiału", "");
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  e.Materialy.Podglad = true;
  e.Materialy.Numer = e.LiczbaMaterialow + 1;
  bool ok = false;
  {
    TFormMatInny d(e);
    Podlacz(d);
    ok = d.ShowModal() == ui::mrOk;
  }
  e.Materialy.Podglad = false;
  std::string napis;
  if (!ok || !ZapiszMaterial(e, e.Materialy.Biezacy, true, napis)) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  okno_.KoniecTrybuEdycji(true, true);
  Odswiez();
  if (!napis.empty()) {
    ui::Canvas& c = okno_.PaintBoxSzkic.Canvas();
    PiszNaSzkicu(e, c, okno_.PaintBoxSzkic.Width(), e.Rysunek.KolorCzerwony, napis, okno_.PaintBoxSzkic.Height() / 2);
    return;
  }
  RozpocznijZadawanie(e);
}

void MaterialyOkna::EdytujBazeMaterialow(Edytor& e, bool powloki) {
  okno_.KoniecTrybuEdycji(false, false);
  TFormBazaMat d(e, FolderBaz(e), powloki, [this, &e, powloki] {
    if (powloki) {
      TFormMatPow f(e, FolderBaz(e));
      f.Rysuj = [this] { DrukujSzkic(e_, okno_); };
      f.ShowModal();
      return;
    }
    // Only shown: nothing of it goes to the task's materials.
    e.Materialy.ZBazy = true;
    PokazMaterial(e);
    e.Materialy.ZBazy = false;
  });
  if (d.Przeczytana()) {
    // At the place of the editor's dialogs, which keeps where it was left.
    okno_.PokazDialog(d);
  }
  e.Materialy.Numer = 0;
  okno_.KoniecTrybuEdycji(true, true);
  Odswiez();
}

void MaterialyOkna::RozpocznijZadawanie(Edytor& e) {
  if (e.LiczbaMaterialow == 1) {
    for (TPret& p : e.ElementyPretowe) p.Material = 1;
    for (TElementPlaski& p : e.ElementyPlaskie) p.Material = 1;
    ZapiszElementyIKrok(e);
    return;
  }
  e.Materialy.Zadawanie = true;
  okno_.EdycjaGeometrii->RozpocznijWyborPretow("Zadawanie materiału (" + e.Materialy.Biezacy.Nazwa.Tekst() + ")",
                                               [this] { ZadajWybranym(e_); });
}

// The bars of the pick, and the shown plane elements whose centre lies in
// the pick rectangle or, for a click, whose outline holds the click.
void MaterialyOkna::ZadajWybranym(Edytor& e) {
  const std::vector<std::int32_t> prety = e.ZbiorWyboru;
  const std::vector<std::int32_t> plaskie = EdycjaOkna::WybranePlaskie(e);
  if (prety.empty() && plaskie.empty()) return;
  ZadajMaterialWybranym(e, prety, plaskie);
  Odswiez();
}

void MaterialyOkna::Zamien(Edytor& e) {
  okno_.KoniecTrybuEdycji(false, false);
  TFormZamien d(e_, "Materiał", WierszeMaterialow(CzytajMaterialy(e)));
  if (d.ShowModal() == ui::mrOk && d.ListBoxMat.ItemIndex() >= 0 && d.ListBoxZam.ItemIndex() >= 0)
    ZamienMaterial(e, d.ListBoxMat.ItemIndex() + 1, d.ListBoxZam.ItemIndex() + 1, d.CheckBoxUsun.Checked());
  okno_.KoniecTrybuEdycji(true, true);
  Odswiez();
}

bool MaterialyOkna::PokazMaterial(Edytor& e) {
  const TMaterial m = e.Materialy.Biezacy;
  // A material in use is marked on the sketch by its elements; one that no
  // element uses says so (in its dialog, or on the sketch).
  const int uzycia = e.Materialy.Numer >= 1 ? UzyciaMaterialu(e, e.Materialy.Numer, e_.Materialy.WyborPodwojnych) : 1;
  if (uzycia > 0) okno_.Przerysuj();
  std::unique_ptr<DialogMaterialu> d;
  TFormMatInny* inny = nullptr;
  if (m.PelnyOpis == 1) {
    TFormMatPelny f(e, FolderBaz(e));
    f.LabelNieUzyty.SetVisible(uzycia == 0);
    f.Rysuj = [this] { DrukujSzkic(e_, okno_); };
    return f.ShowModal() == ui::mrOk;
  }
  if (m.Rodzaj == TRodzajMaterialu::Powlokowy) {
    // The shell material named by the record's class byte.
    if (e.Pliki().MAP.Czytaj(m.Klasa - 1, e.Materialy.BiezacyPowloki) != StanPliku::Ok) return true;
    TFormMatPow f(e, FolderBaz(e));
    f.Rysuj = [this] { DrukujSzkic(e_, okno_); };
    return f.ShowModal() == ui::mrOk || !(e.LiczbaMaterialow > 1);
  }
  if (uzycia == 0) {
    ui::Canvas& c = okno_.PaintBoxSzkic.Canvas();
    PiszNaSzkicu(e, c, okno_.PaintBoxSzkic.Width(), e.Rysunek.KolorCzerwony, "Materiał nie używany", 100);
  }
  switch (m.Rodzaj) {
    case TRodzajMaterialu::Stal: d = std::make_unique<TFormStal>(e); break;
    case TRodzajMaterialu::Drewno: d = std::make_unique<TFormDrewno>(e); break;
    case TRodzajMaterialu::Inny:
    case TRodzajMaterialu::Grunt: {
      auto f = std::make_unique<TFormMatInny>(e, m.Rodzaj == TRodzajMaterialu::Grunt);
      inny = f.get();
      d = std::move(f);
      break;
    }
    default:
      if (!JestBetonem(m.Rodzaj)) return true;  // kinds without a dialog of their own
      d = std::make_unique<TFormBeton>(e);
      break;
  }
  Podlacz(*d);
  if (d->ShowModal() != ui::mrOk) return false;
  if (inny != nullptr && !e.Materialy.Odczyt && !e.Materialy.ZBazy) {
    std::string opis = inny->EditOpis.Text();
    if (opis.empty() && m.Rodzaj == TRodzajMaterialu::Inny) opis = "Inny E=" + inny->EditE.Text() + "/ni=" + inny->EditNi.Text();
    if (opis != m.Nazwa.Tekst()) {
      TMaterial r = m;
      r.Nazwa.Ustaw(opis.substr(0, 80));
      std::string napis;
      ZapiszMaterial(e, r, false, napis);
    }
  }
  return true;
}

// Every material in its dialog, one after another; a model whose elements
// use both EN and PN-B materials is warned.
void MaterialyOkna::PokazListeMaterialow(Edytor& e) {
  // The walk shows the model in its wire outline, no material map over it.
  Sufler(e_, "Pokaż/Materiał/Lista");
  if (!okno_.Druciany.Checked()) okno_.Druciany.SetChecked(true);
  e.Rysunek.PokazMat = false;
  PokazMat.SetChecked(false);
  okno_.KoniecTrybuEdycji(false, false);
  const std::vector<TMaterial> m = CzytajMaterialy(e);
  e.Materialy.Podglad = true;
  bool en = false, pn = false;
  for (std::size_t k = 0; k < m.size(); ++k) {
    const std::int32_t n = static_cast<std::int32_t>(k + 1);
    e.Materialy.Numer = n;
    e.Materialy.Biezacy = m[k];
    bool uzyty = false;
    for (const TPret& p : e.ElementyPretowe) uzyty = uzyty || p.Material == n;
    for (const TElementPlaski& p : e.ElementyPlaskie) uzyty = uzyty || p.Material == n;
    if (uzyty) {
      const int r = RodzinaNormy(m[k]);
      en = en || r == 1;
      pn = pn || r == 2;
    }
    if (!PokazMaterial(e)) break;
  }
  e.Materialy.Podglad = false;
  if (m.size() > 1 && en && pn) KomunikatEdytora(e_, "UWAGA", "Materiały wg PN-B i PN-EN", "Lepiej je ujednolicić");
  e.Materialy.Numer = 0;
  okno_.KoniecTrybuEdycji(true, true);
  Odswiez();
}

// The material of the first picked bar, or of the first plane element the
// pick takes (by its centre, as every pick of plane elements does), shown
// in its dialog; nothing changes.
void MaterialyOkna::OdczytajWybrany(Edytor& e) {
  std::int32_t n = 0;
  if (!e.ZbiorWyboru.empty()) n = e.ElementyPretowe[e.ZbiorWyboru.front() - 1].Material;
  else if (const std::vector<std::int32_t> plaskie = EdycjaOkna::WybranePlaskie(e); !plaskie.empty())
    n = e.ElementyPlaskie[plaskie.front() - 1].Material;
  if (n < 1 || e.Pliki().MAT.Czytaj(n - 1, e.Materialy.Biezacy) != StanPliku::Ok) return;
  e.Materialy.Numer = n;
  PokazMaterial(e);
  e.Materialy.Numer = 0;
  Odswiez();
}

bool MaterialyOkna::UsunZbedneZPytaniem(Edytor& e) {
  if (KomunikatEdytora(e_, "PYTANIE", "Usunąć opis zbędnych materiałów", "", "Nie", "Tak")) return false;
  UsunZbedneMaterialy(e);
  return true;
}

void MaterialyOkna::ZapiszElementyIKrok(Edytor& e) {
  ZapiszElementy(e);
  ZapamietajKrok(e);
  okno_.KoniecTrybuEdycji(true, true);
  Odswiez();
}

void MaterialyOkna::Odswiez() {
  // The button shows whether the task has materials: purple while .MAT
  // holds any, blue once they are all deleted.
  okno_.SpeedButtonMater.GetFont().Color = e_.Pliki().MAT.Istnieje() ? ui::clPurple : ui::clBlue;
  okno_.Przerysuj();
  okno_.UstawZakresOpcji();
}

}  // namespace qd6::edytor
