#include "editor/okno/obciazenia/obciazenia_okna.h"

#include "editor/okno/obciazenia/okno_co_pisac.h"
#include "editor/okno/obciazenia/cisnienia/okno_stare_nowe.h"
#include "editor/okno/obciazenia/panel_obciazen.h"

#include <cmath>
#include <cstring>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/silos.h"
#include "editor/komunikaty.h"
#include "editor/okno/materialy/dialogi_materialow.h"
#include "editor/obciazenia/ciagle.h"
#include "editor/obciazenia/odczyty_cisnien.h"
#include "editor/obciazenia/krawedzie.h"
#include "editor/obciazenia/naciagi.h"
#include "editor/obciazenia/okno_ciagle.h"
#include "editor/obciazenia/powierzchnie_wplywu.h"
#include "editor/obciazenia/skurcze.h"
#include "editor/obciazenia/typy_linii.h"
#include "editor/obciazenia/zmiany_typow.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/cisnienia/okno_silosu.h"
#include "editor/okno/obciazenia/rysunek_obciazen.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/obciazenia/cisnienia/okno_stalego_cisnienia.h"
#include "editor/okno/obciazenia/cisnienia/okno_hydro.h"
#include "editor/okno/obciazenia/okno_warstwy.h"
#include "editor/okno/obciazenia/cisnienia/okno_zmiennego_cisnienia.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/okno/obciazenia/okno_naciagu.h"
#include "editor/okno/obciazenia/okno_termiki.h"
#include "editor/okno/obciazenia/okno_typu_linii.h"
#include "editor/okno/obciazenia/okno_typu_lodu.h"
#include "editor/okno/obciazenia/okno_zamiany_skladowych.h"
#include "editor/okno/obciazenia/okno_wstepne.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

const char* PodpisTypu(TRodzajLinii rodzaj) {
  switch (rodzaj) {
    case ob::rlCiezar: return "Typu ciężar";
    case ob::rlSnieg: return "Typu śnieg";
    case ob::rlWiatr:
    case ob::rlWiatrZ: return "Typu wiatr";
    default: return "Liniowe";
  }
}

}  // namespace

ObciazeniaOkna::ObciazeniaOkna(TFormDane& okno, Edytor& e)
    : PopupMenuSilyL(&okno, "PopupMenuSilyL"),
      TypuCiezar(&PopupMenuSilyL, "TypuCiezar", "Typu Ciężar.."),
      TypuSnieg(&PopupMenuSilyL, "TypuSnieg", "Typu Śnieg.."),
      TypuLod(&PopupMenuSilyL, "TypuLod", "Typu Lód.."),
      TypuWiatr(&PopupMenuSilyL, "TypuWiatr", "Typu Wiatr.."),
      NoweLin(&PopupMenuSilyL, "NoweLin", "Nowa siła.."),
      ZadajL(&PopupMenuSilyL, "ZadajL", "Zadaj siły "),
      UsunAllLin(&PopupMenuSilyL, "UsunAllLin", "Usuń wszystkie"),
      UsunWybraneLin(&PopupMenuSilyL, "UsunWybraneLin", "Usuń wybrane"),
      UsunZbedneTypyLin(&PopupMenuSilyL, "UsunZbedneTypyLin", "Usuń zbędne typy"),
      ZamienL(&PopupMenuSilyL, "ZamienL", "Zamień siły.."),
      PokazTypL(&PopupMenuSilyL, "PokazTypL", "Pokaż typ"),
      SkalujSilyL(&PopupMenuSilyL, "SkalujSilyL", "Skaluj.."),
      ObrocUklad(&PopupMenuSilyL, "ObrocUklad", "Obróć układ..."),
      ListaTypowL(&PopupMenuSilyL, "ListaTypowL", "Lista typów"),
      ListaMiejscL(&PopupMenuSilyL, "ListaMiejscL", "Lista miejsc"),
      OpisSilLiniowych(&PopupMenuSilyL, "OpisSilLiniowych", "Opis sił "),
      SprawdzCiaglosc(&PopupMenuSilyL, "SprawdzCiaglosc", "Sprawdź ciągłość"),
      OdczytLiniowych(&PopupMenuSilyL, "OdczytLiniowych", "Odczyt liniowych"),
      PokazOdczytyLin(&PopupMenuSilyL, "PokazOdczytyLin", "Pokaż odczyty"),
      PopupMenuCis(&okno, "PopupMenuCis"),
      Cisnienie(&PopupMenuCis, "Cisnienie", "Ciśnienia.."),
      Hydro(&PopupMenuCis, "Hydro", "Hydrostatyczne.."),
      CisCiezar(&PopupMenuCis, "CisCiezar", "Warstwa Ciężar.."),
      CisSnieg(&PopupMenuCis, "CisSnieg", "Warstwa Śnieg.."),
      Sypkie(&PopupMenuCis, "Sypkie", "Materiał sypki.."),
      Silos(&PopupMenuCis, "Silos", "Silos kołowy.."),
      LepkoscCieczy(&PopupMenuCis, "LepkoscCieczy", "Lepkość cieczy.."),
      WiatrNaWalec(&PopupMenuCis, "WiatrNaWalec", "Wiatr na walec.."),
      WiatrNaKule(&PopupMenuCis, "WiatrNaKule", "Wiatr na kopułę.."),
      ZplikuPlus(&PopupMenuCis, "ZplikuPlus", "Z pliku Plus"),
      ZPlikuMinus(&PopupMenuCis, "ZPlikuMinus", "Z pliku Minus"),
      NaOtwory(&PopupMenuCis, "NaOtwory", "Ciśnienie w otworze.."),
      UsunAllCis(&PopupMenuCis, "UsunAllCis", "Usuń wszystko"),
      UsunWybraneCis(&PopupMenuCis, "UsunWybraneCis", "Usuń wybrane"),
      UsunZbedneCis(&PopupMenuCis, "UsunZbedneCis", "Usuń zbędne"),
      ZadajObcCis(&PopupMenuCis, "ZadajObcCis", "Zadaj obc."),
      SkalujCis(&PopupMenuCis, "SkalujCis", "Skaluj.."),
      SpeedButtonObc(&okno.PanelObc, "SpeedButtonObc"),
      PopupMenuMont(&okno, "PopupMenuMont"),
      ZadajMont(&PopupMenuMont, "ZadajMont", "Zadaj naciąg.."),
      UsunAllMont(&PopupMenuMont, "UsunAllMont", "Usuń wszystko"),
      UsunWybraneMont(&PopupMenuMont, "UsunWybraneMont", "Usuń wybrane"),
      SkalujMont(&PopupMenuMont, "SkalujMont", "Skaluj.."),
      OdczytNaciagow(&PopupMenuMont, "OdczytNaciagow", "Odczyt naciągów"),
      ListaNaciagow(&PopupMenuMont, "ListaNaciagow", "Lista naciagów"),
      PokazOdczytyMont(&PopupMenuMont, "PokazOdczytyMont", "Pokaż odczyty"),
      ZadajTermike(&okno.PopupMenuTermika, "ZadajTermike", "Temperatura.."),
      UsunWszedzieT(&okno.PopupMenuTermika, "UsunWszedzieT", "Usuń wszędzie"),
      UsunWybraneT(&okno.PopupMenuTermika, "UsunWybraneT", "Usuń wybrane"),
      PrzemPodpor(&okno.PopupMenuSzkody, "PrzemPodpor", "Przemieszczenia podpór.."),
      UsunAllPrzem(&okno.PopupMenuSzkody, "UsunAllPrzem", "Usuń wszystkie"),
      UsunWybranePrzem(&okno.PopupMenuSzkody, "UsunWybranePrzem", "Usuń wybrane"),
      OdczytWartPrzem(&okno.PopupMenuSzkody, "OdczytWartPrzem", "Odczyt wartości"),
      ListaWarPrzem(&okno.PopupMenuSzkody, "ListaWarPrzem", "Lista wartości"),
      PokazOdczytyWst(&okno.PopupMenuSzkody, "PokazOdczytyWst", "Pokaż odczyty"),
      ZamienSilyS(&okno.PopupMenuSilyS, "ZamienSilyS", "Zamień siły.."),
      ZamienPrzem(&okno.PopupMenuSzkody, "ZamienPrzem", "Zamien wartości.."),
      EdytujPrzem(&okno.PopupMenuSzkody, "EdytujPrzem", "Edytuj wartości.."),
      UsunAllSilyS(&okno.PopupMenuSilyS, "UsunAllSilyS", "Usuń wszystkie"),
      UsunWybraneSilyS(&okno.PopupMenuSilyS, "UsunWybraneSilyS", "Usuń wybrane"),
      EdycjaSily(&okno.PopupMenuSilyS, "EdycjaSily", "Edycja siły.."),
      OdczytSilSku(&okno.PopupMenuSilyS, "OdczytSilSku", "Odczyt sił"),
      PokazOdczytySilSku(&okno.PopupMenuSilyS, "PokazOdczytySilSku", "Pokaż odczyty"),
      OpisSilSkup(&okno.PopupMenuSilyS, "OpisSilSkup", "Opis sił"),
      OpisSilSkup_1(&okno.PopupMenuSilyS, "OpisSilSkup_1", "Opis sił"),
      AllSilySkup(&OpisSilSkup_1, "AllSilySkup", "Wszystkie"),
      WiekszychSkup(&OpisSilSkup_1, "WiekszychSkup", "Większe"),
      GranicaSkup(&OpisSilSkup_1, "GranicaSkup", "Graniczna wartość"),
      ListaSilS(&okno.PopupMenuSilyS, "ListaSilS", "Lista sił.."),
      CofnijObc(&okno.PopupMenuObc, "CofnijObc", "Cofnij obciążenie"),
      PokazObc(&okno.PopupMenuObc, "PokazObc", "Pokaż obciążenia"),
      PokazWybrany(&okno.PopupMenuObc, "PokazWybrany", "Pokaż wybrane.."),
      PopupMenuSkurcz(&okno, "PopupMenuSkurcz"),
      ZadajSkurcz(&PopupMenuSkurcz, "ZadajSkurcz", "Zadaj skurcz"),
      UsunAllSkurcz(&PopupMenuSkurcz, "UsunAllSkurcz", "Usuń wszystko"),
      UsunWybraneSkurcz(&PopupMenuSkurcz, "UsunWybraneSkurcz", "Usuń wybrane"),
      SkalujSkurcz(&PopupMenuSkurcz, "SkalujSkurcz", "Skaluj.."),
      OdksztalceniaPoziome(&okno.PopupMenuSzkody, "OdksztalceniaPoziome", "Odkształcenia poziome.."),
      PromienKrzywizny(&okno.PopupMenuSzkody, "PromienKrzywizny", "Promień krzywizny.."),
      Nachylenie(&okno.PopupMenuSzkody, "Nachylenie", "Nachylenie.."),
      JakPokazacCis(&PopupMenuCis, "JakPokazacCis", "Jak pokazać"),
      KoloryCis(&JakPokazacCis, "KoloryCis", "Kolory"),
      SlupkiCis(&JakPokazacCis, "SlupkiCis", "Słupki"),
      LinieCis(&JakPokazacCis, "LinieCis", "Brzegi"),
      WektoryCis(&JakPokazacCis, "WektoryCis", "Wektory"),
      KolorySkurcz(&PopupMenuSkurcz, "KolorySkurcz", "Kolory"),
      SlupkiSkurcz(&PopupMenuSkurcz, "SlupkiSkurcz", "Słupki"),
      BrzegiSkurcz(&PopupMenuSkurcz, "BrzegiSkurcz", "Brzegi"),
      WektorySkurcz(&PopupMenuSkurcz, "WektorySkurcz", "Wektory"),
      KoloryTer(&okno.PopupMenuTermika, "KoloryTer", "Kolory"),
      SlupkiTer(&okno.PopupMenuTermika, "SlupkiTer", "Słupki"),
      LinieTer(&okno.PopupMenuTermika, "LinieTer", "Brzegi"),
      WektoryTer(&okno.PopupMenuTermika, "WektoryTer", "Wektory"),
      StronaPlus(&okno.PopupMenuTermika, "StronaPlus", "Strona (+)"),
      StronaMinus(&okno.PopupMenuTermika, "StronaMinus", "Strona (-)"),
      OdczytTemperatur(&okno.PopupMenuTermika, "OdczytTemperatur", "Odczyt temperatur"),
      PokazOdczytyTemperatur(&okno.PopupMenuTermika, "PokazOdczytyTemperatur", "Pokaż odczyty"),
      ListaTemperatur(&okno.PopupMenuTermika, "ListaTemperatur", "Lista temperatur"),
      OdczytSkurczu(&PopupMenuSkurcz, "OdczytSkurczu", "Odczyt skurczu"),
      ListaSkurczow(&PopupMenuSkurcz, "ListaSkurczow", "Lista skurczów"),
      PokazOdczytySkurczu(&PopupMenuSkurcz, "PokazOdczytySkurczu", "Pokaż odczyty"),
      ZamienObcCis(&PopupMenuCis, "ZamienObcCis", "Zamień obc.."),
      PokazTypCis(&PopupMenuCis, "PokazTypCis", "Pokaż typ"),
      OdczytObcCis(&PopupMenuCis, "OdczytObcCis", "Odczyt wartości"),
      ListaWartosciCis(&PopupMenuCis, "ListaWartosciCis", "Lista wartości"),
      PokazOdczytyCis(&PopupMenuCis, "PokazOdczytyCis", "Pokaż odczyty"),
      ListaTypowCis(&PopupMenuCis, "ListaTypowCis", "Lista typów"),
      WartosciCis(&PopupMenuCis, "WartosciCis", "[M] Bez opisu"),
      SkalowanieCis(&PopupMenuCis, "SkalowanieCis", "Skaluj.."),
      WartosciTer(&okno.PopupMenuTermika, "WartosciTer", "[M] Bez opisu"),
      JakLiczyc(&PopupMenuCis, "JakLiczyc", "Jak liczyć zmienne"),
      DodajSiatkeCis(&PopupMenuCis, "DodajSiatkeCis", "Dodaj siatkę"),
      DodajSiatkeT(&okno.PopupMenuTermika, "DodajSiatkeT", "Dodaj siatkę"),
      DodajSiatkeSkurcz(&PopupMenuSkurcz, "DodajSiatkeSkurcz", "Dodaj siatkę"),
      okno_(okno),
      e_(e) {
  TypuCiezar.OnClick = [this](ui::Component*) { ZadajSilyLiniowe(e_, ob::rlCiezar); };
  TypuSnieg.OnClick = [this](ui::Component*) { ZadajSilyLiniowe(e_, ob::rlSnieg); };
  TypuLod.OnClick = [this](ui::Component*) { ZadajSilyLiniowe(e_, ob::rlLod); };
  TypuWiatr.OnClick = [this](ui::Component*) { ZadajSilyLiniowe(e_, ob::rlWiatr); };
  NoweLin.OnClick = [this](ui::Component*) { ZadajSilyLiniowe(e_, ob::rlLiniowe); };
  ZadajTermike.OnClick = [this](ui::Component*) { ZadajPoleTemperatur(e_); };
  PrzemPodpor.OnClick = [this](ui::Component*) { ZadajPrzemieszczeniaWstepne(e_); };
  Cisnienie.OnClick = [this](ui::Component*) { ZadajCisnienia(e_); };
  SpeedButtonObc.SetCaption("M");
  SpeedButtonObc.SetHint("Pełny zakres obciążeń");
  SpeedButtonObc.SetGroupIndex(31);
  SpeedButtonObc.SetAllowAllUp(true);
  Hydro.OnClick = [this](ui::Component*) { ZadajHydro(e_); };
  CisCiezar.OnClick = [this](ui::Component*) { ZadajWarstwe(e_, ob::rcCiezar); };
  CisSnieg.OnClick = [this](ui::Component*) { ZadajWarstwe(e_, ob::rcSnieg); };
  Sypkie.OnClick = [this](ui::Component*) { ZadajSypkie(e_); };
  Silos.OnClick = [this](ui::Component*) { ZadajSilosKolowy(e_); };
  LepkoscCieczy.OnClick = [this](ui::Component*) { ZadajLepkoscCieczy(e_); };
  WiatrNaWalec.OnClick = [this](ui::Component*) { ZadajWiatr(e_, false); };
  WiatrNaKule.OnClick = [this](ui::Component*) { ZadajWiatr(e_, true); };
  NaOtwory.OnClick = [this](ui::Component*) { ZadajObciazenieNaOtwor(e_); };
  for (ui::MenuItem* m : {&ZplikuPlus, &ZPlikuMinus})
    m->OnClick = [this, plus = m == &ZplikuPlus](ui::Component*) {
      if (e_.AktualnySchemat < 1) return;
      okno_.KoniecTrybuEdycji(false, false);
      KrokObciazenia(e_, [&] {
        if (!ob::CzytajPowierzchnieWplywu(e_, plus)) return false;
        ob::ZapiszSchemat(e_);
        return true;
      });
      okno_.KoniecTrybuEdycji(true, true);
      okno_.PaintBoxSzkic.Invalidate();
    };
  UsunAllCis.OnClick = [this](ui::Component*) { UsunCisnieniaOkna(e_, 0); };
  UsunWybraneCis.OnClick = [this](ui::Component*) { UsunCisnieniaOkna(e_, 1); };
  UsunZbedneCis.OnClick = [this](ui::Component*) { UsunCisnieniaOkna(e_, 2); };
  ZadajMont.OnClick = [this](ui::Component*) { ZadajNaciagi(e_); };
  UsunAllMont.OnClick = [this](ui::Component*) { UsunNaciagi(e_); };
  UsunWybraneMont.OnClick = [this](ui::Component*) { UsunWybraneNaciagiOkna(e_); };
  UsunAllLin.OnClick = [this](ui::Component*) { UsunSilyLiniowe(e_); };
  UsunWybraneLin.OnClick = [this](ui::Component*) { UsunWybraneSilyLinioweOkna(e_); };
  UsunZbedneTypyLin.OnClick = [this](ui::Component*) { UsunZbedneTypy(e_); };
  ZamienL.OnClick = [this](ui::Component*) { ZamienSilyLiniowe(e_); };
  PopupMenuSilyL.OnPopup = [this](ui::Component*) { UstawMenuSilLiniowych(e_); };
  okno_.ListaWyboru->Zarejestruj("Liniowe", [this](int i, const std::string&) { ZadajTypLinii(e_, i + 1, false); });
  ZamienSilyS.OnClick = [this](ui::Component*) { ZamienSkladowe(e_, ob::TrybZamiany::SilySkupione); };
  ZamienPrzem.OnClick = [this](ui::Component*) { ZamienSkladowe(e_, ob::TrybZamiany::Przemieszczenia); };
  CofnijObc.OnClick = [this](ui::Component*) { CofnijPolecenieObciazen(e_); };
  OdksztalceniaPoziome.OnClick = [this](ui::Component*) {
    ZadajSzkodyGornicze(e_, obciazenia::RodzajSzkody::OdksztalceniePoziome);
  };
  PromienKrzywizny.OnClick = [this](ui::Component*) {
    ZadajSzkodyGornicze(e_, obciazenia::RodzajSzkody::PromienKrzywizny);
  };
  Nachylenie.OnClick = [this](ui::Component*) { ZadajSzkodyGornicze(e_, obciazenia::RodzajSzkody::Nachylenie); };
  ZadajSkurcz.OnClick = [this](ui::Component*) { ZadajObcSkurczem(e_); };
  UsunAllSkurcz.OnClick = [this](ui::Component*) { UsunSkurcze(e_); };
  UsunWybraneSkurcz.OnClick = [this](ui::Component*) { UsunWybraneSkurczeOkna(e_); };
  KoloryCis.OnClick = [this](ui::Component*) { UstawPokazCisnien(1); };
  SlupkiCis.OnClick = [this](ui::Component*) { UstawPokazCisnien(2); };
  LinieCis.OnClick = [this](ui::Component*) { UstawPokazCisnien(3); };
  WektoryCis.OnClick = [this](ui::Component*) { UstawPokazCisnien(4); };
  WektoryCis.SetChecked(true);
  ZamienObcCis.OnClick = [this](ui::Component*) { ZamienObciazeniaCiagle(e_); };
  OdczytObcCis.OnClick = [this](ui::Component*) {
    // What the labels write first ("Odległość" belongs to line loads).
    e_.Rysunek.OdczytyCisnienWidoczne = true;
    PokazOdczytyCis.SetChecked(true);
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
    okno_.KoniecTrybuEdycji(false, false);
    bool ok;
    {
      bool odleglosc = false;
      TFormCoPisac d(PiszNazweOdczytu, odleglosc);
      d.CheckBoxOdl.SetVisible(false);
      ok = okno_.PokazDialog(d) == ui::mrOk;
    }
    okno_.Przerysuj();
    if (ok) {
      OdczytajCisnienia(e_, false);
      return;
    }
    e_.Rysunek.OdczytyCisnienWidoczne = false;
    PokazOdczytyCis.SetChecked(false);
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(true);
    okno_.KoniecTrybuEdycji(true, true);
  };
  ListaWartosciCis.OnClick = [this](ui::Component*) { OdczytajCisnienia(e_, true); };
  ListaTypowCis.OnClick = [this](ui::Component*) { PokazListeTypowCiaglych(e_); };
  WartosciCis.OnClick = [this](ui::Component*) { PrzelaczBezOpisu(); };
  WartosciTer.OnClick = [this](ui::Component*) { PrzelaczBezOpisu(); };
  JakLiczyc.OnClick = [this](ui::Component*) {
    okno_.KoniecTrybuEdycji(false, false);
    TFormStareNowe d(e_, [this] { okno_.Przerysuj(); }, [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); });
    okno_.PokazDialog(d);
    okno_.Przerysuj();
  };
  PokazOdczytyCis.OnClick = [this](ui::Component*) {
    e_.Rysunek.OdczytyCisnienWidoczne = !e_.Rysunek.OdczytyCisnienWidoczne;
    PokazOdczytyCis.SetChecked(e_.Rysunek.OdczytyCisnienWidoczne);
    okno_.Przerysuj();
  };
  PokazTypCis.SetVisible(false);
  KoloryTer.OnClick = [this](ui::Component*) { UstawPokazTemperatur(1); };
  SlupkiTer.OnClick = [this](ui::Component*) { UstawPokazTemperatur(2); };
  LinieTer.OnClick = [this](ui::Component*) { UstawPokazTemperatur(3); };
  WektoryTer.OnClick = [this](ui::Component*) { UstawPokazTemperatur(4); };
  PodlaczStronyTemperatur();
  PodlaczSilySkupione();
  PodlaczPokazObciazen();
  KolorySkurcz.OnClick = [this](ui::Component*) { UstawPokazSkurczu(1); };
  SlupkiSkurcz.OnClick = [this](ui::Component*) { UstawPokazSkurczu(2); };
  BrzegiSkurcz.OnClick = [this](ui::Component*) { UstawPokazSkurczu(3); };
  WektorySkurcz.OnClick = [this](ui::Component*) { UstawPokazSkurczu(4); };
  KolorySkurcz.SetChecked(true);
  OdczytSkurczu.OnClick = [this](ui::Component*) { OdczytajSkurcze(e_); };
  ListaSkurczow.OnClick = [this](ui::Component*) { PokazListeSkurczow(e_); };
  PokazOdczytySkurczu.OnClick = [this](ui::Component*) {
    e_.Rysunek.OdczytySkurczuWidoczne = !e_.Rysunek.OdczytySkurczuWidoczne;
    PokazOdczytySkurczu.SetChecked(e_.Rysunek.OdczytySkurczuWidoczne);
    okno_.PaintBoxSzkic.Invalidate();
  };
  {
    auto poprzedni = PopupMenuSkurcz.OnPopup;
    PopupMenuSkurcz.OnPopup = [this, poprzedni](ui::Component* c) {
      if (poprzedni) poprzedni(c);
      bool sa = false;
      for (const TOdczytRysunku& o : e_.Opisy.OdczytyRysunku)
        sa = sa || (o.Rodzaj == kOdczytSkurczu && o.Klucz == e_.AktualnySchemat);
      PokazOdczytySkurczu.SetVisible(sa);
      PokazOdczytySkurczu.SetChecked(e_.Rysunek.OdczytySkurczuWidoczne);
    };
  }
  PopupMenuCis.OnPopup = [this](ui::Component*) { UstawMenuCisnien(e_); };
  for (const char* tytul : {"Ciśnienia", "Ciągłe"})
    okno_.ListaWyboru->Zarejestruj(tytul, [this](int i, const std::string&) { WybierzTypCiaglegoZListy(e_, i + 1); });
  SkalujSkurcz.OnClick = [this](ui::Component*) {
    SkalujZDialogiem(okno_, e_, ob::RodzajSkalowania::Skurcz);
  };
  SkalujCis.OnClick = [this](ui::Component*) {
    // A case of silo pressures scales by the multipliers of its types.
    ob::MnoznikiSilosu m;
    if (ob::CzytajMnoznikiSilosu(e_, m)) {
      SkalujParcieSilosu(e_, m);
      return;
    }
    SkalujZDialogiem(okno_, e_, ob::RodzajSkalowania::Cisnienia);
  };
  SkalowanieCis.OnClick = SkalujCis.OnClick;
  SkalujMont.OnClick = [this](ui::Component*) { SkalujZDialogiem(okno_, e_, ob::RodzajSkalowania::Naciagi); };
  PodlaczMenuSilLiniowych();
  PodlaczPokazuWMenu();
  PodlaczUsuwanieWezlowych();
  PodlaczDodajSiatke();
}

namespace {
const char* const kKluczMain = "SOFTWARE\\QD6\\Setup\\MAIN";
}  // namespace

PokazCisnienOkna ObciazeniaOkna::PokazCisnien() {
  PokazCisnienOkna o;
  o.Sposob = e_.Rysunek.PokazCisnien;
  o.UstawSposob = [this](int kod) { UstawPokazCisnien(kod); };
  o.Osie = okno_.TylkoOsZ.Checked();
  o.Uklady = okno_.UkladyPlyt.Checked();
  o.PrzelaczOsie = [this] { okno_.TylkoOsZClick(); };
  o.Klawisz = [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); };
  return o;
}

void ObciazeniaOkna::UstawPokazCisnien(int kod) {
  ui::MenuItem* pozycje[] = {&KoloryCis, &SlupkiCis, &LinieCis, &WektoryCis};
  for (int k = 0; k < 4; ++k) pozycje[k]->SetChecked(k + 1 == kod);
  static_cast<void>(ZapiszTekstRejestru(kKluczMain, "Press", std::to_string(kod)));  // a setting: a failed write keeps the stored one
  e_.Rysunek.PokazCisnien = kod;
  if (e_.AktualnySchemat > 0 && (e_.BiezacySchemat.Ciagle || !e_.Obciazenia.Cisnienia.empty()))
    okno_.PaintBoxSzkic.Invalidate();
}

void ObciazeniaOkna::CzytajPokazCisnien() {
  auto czytaj = [](const char* nazwa, int domyslny) {
    std::string t;
    if (CzytajTekstRejestru(kKluczMain, nazwa, t) && t.size() == 1 && t[0] >= '1' && t[0] <= '4') return t[0] - '0';
    return domyslny;
  };
  const int kod = czytaj("Press", 4);
  ui::MenuItem* pozycje[] = {&KoloryCis, &SlupkiCis, &LinieCis, &WektoryCis};
  for (int k = 0; k < 4; ++k) pozycje[k]->SetChecked(k + 1 == kod);
  e_.Rysunek.PokazCisnien = kod;
  const int skurcz = czytaj("Skurcz", 1);
  ui::MenuItem* skurcze[] = {&KolorySkurcz, &SlupkiSkurcz, &BrzegiSkurcz, &WektorySkurcz};
  for (int k = 0; k < 4; ++k) skurcze[k]->SetChecked(k + 1 == skurcz);
  e_.Rysunek.PokazSkurczu = skurcz;
  const int termo = czytaj("Termo", 1);
  ui::MenuItem* temperatury[] = {&KoloryTer, &SlupkiTer, &LinieTer, &WektoryTer};
  for (int k = 0; k < 4; ++k) temperatury[k]->SetChecked(k + 1 == termo);
  e_.Rysunek.PokazTemperatur = termo;
}

void ObciazeniaOkna::UstawPokazTemperatur(int kod) {
  ui::MenuItem* pozycje[] = {&KoloryTer, &SlupkiTer, &LinieTer, &WektoryTer};
  for (int k = 0; k < 4; ++k) pozycje[k]->SetChecked(k + 1 == kod);
  static_cast<void>(ZapiszTekstRejestru(kKluczMain, "Termo", std::to_string(kod)));  // a setting: a failed write keeps the stored one
  e_.Rysunek.PokazTemperatur = kod;
  okno_.PaintBoxSzkic.Invalidate();
}

void ObciazeniaOkna::UstawPokazSkurczu(int kod) {
  ui::MenuItem* pozycje[] = {&KolorySkurcz, &SlupkiSkurcz, &BrzegiSkurcz, &WektorySkurcz};
  for (int k = 0; k < 4; ++k) pozycje[k]->SetChecked(k + 1 == kod);
  static_cast<void>(ZapiszTekstRejestru(kKluczMain, "Skurcz", std::to_string(kod)));  // a setting: a failed write keeps the stored one
  e_.Rysunek.PokazSkurczu = kod;
  okno_.PaintBoxSzkic.Invalidate();
}

void ObciazeniaOkna::ZmienSposobPokazuObciazen() {
  // The codes of the items: 1 "Kolory", 2 "Słupki", 3 "Brzegi", 4 "Wektory".
  static constexpr int kNastepny[] = {1, 4, 3, 1, 2};
  const auto nastepny = [](int kod) { return kNastepny[kod >= 1 && kod <= 4 ? kod : 0]; };
  UstawPokazCisnien(nastepny(e_.Rysunek.PokazCisnien));
  UstawPokazTemperatur(nastepny(e_.Rysunek.PokazTemperatur));
  UstawPokazSkurczu(nastepny(e_.Rysunek.PokazSkurczu));
}

bool ObciazeniaOkna::CofnijPolecenieObciazen(Edytor& e) {
  if (!CofnijObciazenia(e)) return false;
  // A type may have left .TYL: the next definition looks it up again.
  NumerTypuLinii = 0;
  UstawMenuTypowLinii(e);
  // .TYC may hold other types or descriptions again.
  UstawMenuTypowCiaglych(e);
  okno_.PaintBoxSzkic.Invalidate();
  return true;
}

bool ObciazeniaOkna::ZadajSilyLiniowe(Edytor& e, TRodzajLinii rodzaj) {
  if (e.AktualnySchemat < 1) return false;
  okno_.KoniecTrybuEdycji(false, false);
  // An unnamed case is named as the definition starts.
  ob::NazwaDomyslna(e, "Siły liniowe");
  // A definition of the kind starts from the last type of that kind.
  if (BiezacyTypLinii.Rodzaj != rodzaj) BiezacyTypLinii = TTypLinii{};
  BiezacyTypLinii.Rodzaj = rodzaj;
  TTypLinii typ{};
  const bool lod = rodzaj == ob::rlLod;
  // The ice dialog or the forces dialog at the shared dialog place.
  auto pokaz = [&](auto& d) {
    const bool ok = okno_.PokazDialog(d) == ui::mrOk;
    if (ok) typ = d.Typ;
    return ok;
  };
  // A wind type is given in the bars' axes: x` and y` in plane bar models,
  // all three in space frames and shells.
  const int model = e.Naglowek().TypModelu;
  const bool osieWiatru = rodzaj == ob::rlWiatr && ((model >= TypModeluZadania::KrataPlaska &&
                                                     model <= TypModeluZadania::RamaPlaska) ||
                                                    model == TypModeluZadania::Rama3D || model == TypModeluZadania::Powloka);
  if (osieWiatru) OsieTypuLinii(true);
  bool przyjety = false;
  if (lod) {
    TFormTypLod d(e, BiezacyTypLinii);
    przyjety = pokaz(d);
  } else {
    TFormTypLin d(e, BiezacyTypLinii, PodpisTypu(rodzaj));
    PodlaczOknoTypu(d);
    przyjety = pokaz(d);
  }
  if (!przyjety || !(lod ? ob::TypLoduMaWartosci(typ) : ob::TypMaWartosci(typ))) {
    if (osieWiatru && !przyjety) OsiePretowDlaWiatru(false);
    okno_.KoniecTrybuEdycji(true, true);
    return false;
  }
  ob::OpisTypuLinii(e_, typ, e.Naglowek().TypModelu, e.Materialy.UkladWspEN);
  BiezacyTypLinii = typ;
  // The first pick's undo step holds .TYL as it was before the type came.
  ZapamietajObciazenia(e);
  NumerTypuLinii = ob::DodajTypLinii(e, typ);
  if (NumerTypuLinii == 0) {
    PorzucKrokObciazen(e);
    okno_.KoniecTrybuEdycji(true, true);
    return false;
  }
  UstawMenuTypowLinii(e);
  // A varying load needs an ordered line, and so do the edges of models of
  // plane elements and of shells shown without their bars; an ice layer
  // weighs the same along the bar.
  bool rowny = ob::SilyTypuRowne(typ);
  for (int k = 0; k < 3; ++k) rowny = rowny && typ.PoczatekMomentu[k] == typ.KoniecMomentu[k];
  const int typModelu = e.Naglowek().TypModelu;
  const bool plaskie = (typModelu >= TypModeluZadania::OsiowaSymetria && typModelu <= TypModeluZadania::Plyta) ||
                       okno_.TylkoPlyty.Checked();
  RozpocznijSilyLiniowe(e, typ, NumerTypuLinii, !lod && (!rowny || plaskie));
  // "Nowa siła.." defines a new type of the same kind, the pick going on.
  okno_.EdycjaGeometrii->UstawNowaWartosc("Nowa siła..", [this, &e] { ZadajSilyLiniowe(e, BiezacyTypLinii.Rodzaj); });
  return true;
}

void ObciazeniaOkna::OsieTypuLinii(bool pokaz) {
  const int model = e_.Naglowek().TypModelu;
  OsiePretowDlaWiatru(pokaz, {true, true, model == TypModeluZadania::Rama3D || model == TypModeluZadania::Powloka});
}

void ObciazeniaOkna::PodlaczOknoTypu(TFormTypLin& d) {
  d.PodlaczOkno(e_.Rysunek.OpisySilLiniowychWidoczne, [this](bool pokaz) { UstawOpisySilLiniowych(pokaz); },
                okno_.UkladyBelek.Checked(), [this](bool pokaz) { OsieTypuLinii(pokaz); });
}

void ObciazeniaOkna::OsiePretowDlaWiatru(bool pokaz, std::array<bool, 3> osie) {
  StanRysunku& r = e_.Rysunek;
  if (pokaz) r.OsiePretow = osie;
  okno_.UkladyBelek.SetChecked(pokaz);
  if (!pokaz) okno_.TylkoZBelek.SetChecked(false);
  r.UkladyBelek = pokaz;
  okno_.Przerysuj();
}

void ObciazeniaOkna::RozpocznijSilyLiniowe(Edytor& e, const TTypLinii& typ, std::int32_t numer, bool odcinek) {
  auto pierwszy = std::make_shared<bool>(true);
  const int typModelu = e.Naglowek().TypModelu;
  // Models of plane elements take the load on the edges along picked
  // nodes, unless only their bars are shown (or they have no plane
  // element); ice always on bars.
  const bool krawedzie = typ.Rodzaj != ob::rlLod && typModelu >= 7 && !okno_.TylkoBelki.Checked() &&
                         (e.LiczbaPretow() == 0 || e.LiczbaPlaskich() > 0);
  const std::string prompt =
      typ.Opis.Tekst() + (typ.Rodzaj == ob::rlLiniowe || typModelu > 6 ? " - Wybierz węzły" : " - Wybierz pręty");
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      prompt,
      [this, &e, numer, pierwszy, krawedzie] {
        const auto& punkty = e.Edycja.PunktyWyboru;
        const std::int32_t poczatek = punkty.empty() ? 0 : punkty.front().Numer;
        const NarzedzieWyboru n = e.Edycja.Narzedzie;
        if (!*pierwszy) ZapamietajObciazenia(e);
        const bool polozone =
            krawedzie ? ob::PrzylozSilyNaKrawedziach(e, e.ZbiorWyboru, numer,
                                                     n == NarzedzieWyboru::Odcinek || n == NarzedzieWyboru::Luk)
                      : ob::PrzylozSilyLiniowe(e, e.ZbiorWyboru, numer, poczatek);
        if (!polozone) {
          if (!*pierwszy) PorzucKrokObciazen(e);
          return;
        }
        *pierwszy = false;
        OdswiezOpisySilLiniowych(e);
        ob::ZapiszSchemat(e);
        okno_.PaintBoxSzkic.Invalidate();
      },
      !krawedzie, odcinek);
  // Along an ordered line only: the tools that pick no order go.
  if (odcinek) {
    EdycjaOkna& g = *okno_.EdycjaGeometrii;
    for (ui::MenuItem* m : {&g.OknoWybor, &g.WielokatWybor, &g.PlaszczWybor}) m->SetVisible(false);
  }
}

bool ObciazeniaOkna::ZadajPoleTemperatur(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  okno_.KoniecTrybuEdycji(false, false);
  {
    const TFormTermika::Widok widok = okno_.TylkoBelki.Checked()   ? TFormTermika::Widok::Prety
                                      : okno_.TylkoPlyty.Checked() ? TFormTermika::Widok::Powloki
                                                                   : TFormTermika::Widok::Wszystko;
    TFormTermika d(e, Termika, widok);
    const auto [prety, plaskie] = PokazanePretyIPlaskie(e);
    if (e.Naglowek().TypModelu == TypModeluZadania::Powloka && prety && plaskie)
      d.PytanieOWidok = [this, &e]() -> std::optional<TFormTermika::Widok> {
        // The question's "Pręty" shows the bars alone, "Powłoki" the shells.
        if (!WybierzPretyLubPowloki(okno_, e)) return std::nullopt;
        return okno_.TylkoBelki.Checked() ? TFormTermika::Widok::Prety : TFormTermika::Widok::Powloki;
      };
    d.PodlaczOkno(okno_.UkladyBelek.Checked(), [this] { okno_.UkladyBelekClick(); },
                  [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); });
    okno_.NaMiejsceDialogu(d);
    if (d.ShowModal() != ui::mrOk) {
      okno_.KoniecTrybuEdycji(true, true);
      return false;
    }
    Termika = d.Parametry;
  }
  const ob::ParametryTermiki p = Termika;
  using S = ob::SposobTermiki;
  // The field laid on one pick: the nodes and their distances from where
  // the values are T+ and T-.
  auto poloz = [this, &e, p] {
    const auto& punkty = e.Edycja.PunktyWyboru;
    std::vector<std::int32_t> wezly = e.ZbiorWyboru;
    std::vector<double> d;
    switch (p.Sposob) {
      case S::Odcinek:
        if (!punkty.empty())
          d = ob::OdleglosciOdPunktu(e, wezly, punkty.front().x, punkty.front().y, punkty.front().z);
        break;
      case S::Luk:
        // The nodes along the arc in their order, by chords from the first.
        WykonajWybor(e);
        wezly = e.ZbiorWyboru;
        d = ob::OdleglosciWzdluz(e, wezly);
        // The next three points make the next arc.
        e.Edycja.PunktyWyboru.clear();
        break;
      case S::Linia:
      case S::Plaszczyzna: {
        if (punkty.size() < 3) return;
        auto punkt = [&](std::size_t k) { return TPunkt3{punkty[k].x, punkty[k].y, punkty[k].z}; };
        // The plane tool: the nodes lying in the plane of the three points.
        WykonajWybor(e);
        std::vector<std::int32_t> cele;
        if (!ob::OdleglosciOdniesienia(e, punkt(0), punkt(1), punkt(2), p.Sposob == S::Plaszczyzna, e.ZbiorWyboru,
                                       cele, d)) {
          KomunikatEdytora(e_, "BŁĄD", "Trzy węzły na prostej", "", "OK");
          return;
        }
        wezly = cele;
        break;
      }
      case S::Stala:
        break;
    }
    if (!KrokObciazenia(e, [&] { return ob::PrzylozPoleTemperatur(e, p, wezly, d); })) return;
    ob::ZapiszSchemat(e);
    okno_.PaintBoxSzkic.Invalidate();
  };
  EdycjaOkna& g = *okno_.EdycjaGeometrii;
  switch (p.Sposob) {
    case S::Linia:
    case S::Plaszczyzna:
      g.RozpocznijWyborPlaszczyzna(
          p.Sposob == S::Linia ? "Wybierz linię odniesienia i kierunek zmian" : "Wybierz płaszczyznę odniesienia", poloz);
      break;
    case S::Luk:
      g.RozpocznijWyborDlaPolecenia("Wybierz łuk", poloz, false, false);
      g.LukWybor.Click();
      break;
    case S::Odcinek:
      g.RozpocznijWyborDlaPolecenia("Wybierz odcinek", poloz, false, true);
      break;
    case S::Stala:
      g.RozpocznijWyborDlaPolecenia("Stałe pole temperatur (" + FormatujLiczbe(e_.Liczby, 2, p.TPlus) + "/" +
                                        FormatujLiczbe(e_.Liczby, 2, p.TMinus) + "°C)",
                                    poloz, false, false);
      // "Nowa termika.." asks for new values, the pick going on.
      g.UstawNowaWartosc("Nowa termika..", [this, &e] { ZadajPoleTemperatur(e); });
      break;
  }
  return true;
}

bool ObciazeniaOkna::ZadajPrzemieszczeniaWstepne(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia("Przemieszczenia wstępne - wybierz węzły podparte",
                                                      [this, &e] { PrzylozPrzemieszczenia(e); }, false, false);
  return true;
}

// One pick: the supported nodes among the picked ones, the directions
// their supports hold (restraints of .POD, non-zero stiffnesses of .PTX),
// the dialog, and the values laid at the distances along a line pick.
void ObciazeniaOkna::PrzylozPrzemieszczenia(Edytor& e) {
  const NarzedzieWyboru n = e.Edycja.Narzedzie;
  const bool luk = n == NarzedzieWyboru::Luk, plaszczyzna = n == NarzedzieWyboru::Plaszczyzna;
  // An arc or a plane hands over its three points: the nodes along the arc
  // (in their order) or in the plane are the pick.
  std::vector<TPunkt3> trzy;
  for (const TPunktWyboru& q : e.Edycja.PunktyWyboru) trzy.push_back({q.x, q.y, q.z});
  if (luk || plaszczyzna) {
    if (trzy.size() < 3) return;
    WykonajWybor(e);
    // The next three points make the next arc.
    if (luk) e.Edycja.PunktyWyboru.clear();
  }
  std::array<bool, 6> aktywne{};
  const std::vector<std::int32_t> wezly = ob::WezlyPodparte(e, e.ZbiorWyboru, &aktywne);
  if (wezly.empty()) return;
  // The increments serve the picks along a line, an arc or from a plane's
  // reference line P1P2 (distances within the plane, towards P3).
  std::vector<double> odleglosci;
  if (plaszczyzna) {
    std::vector<std::int32_t> cele;
    if (!ob::OdleglosciOdniesienia(e, trzy[0], trzy[1], trzy[2], false, wezly, cele, odleglosci)) {
      KomunikatEdytora(e_, "BŁĄD", "Trzy węzły na prostej", "", "OK");
      return;
    }
  } else if (n == NarzedzieWyboru::Odcinek || n == NarzedzieWyboru::Lamana || luk) {
    odleglosci = ob::OdleglosciWzdluz(e, wezly);
  }
  const bool linia = !odleglosci.empty();
  {
    TFormWstepne d(e_, Przemieszczenia, aktywne, linia);
    okno_.NaMiejsceDialogu(d);
    if (d.ShowModal() != ui::mrOk) return;
    Przemieszczenia = d.Wartosci;
  }
  if (!KrokObciazenia(e, [&] { return ob::UstawPrzemieszczeniaWezlow(e, Przemieszczenia, wezly, odleglosci); }))
    return;
  ob::ZapiszSchemat(e);
  okno_.PaintBoxSzkic.Invalidate();
}

}  // namespace qd6::edytor

namespace qd6::edytor {

bool ObciazeniaOkna::ZamienSilyLiniowe(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  std::vector<TTypLinii> typy;
  static_cast<void>(OdczytUdany(e, e.Pliki().TYL, e.Pliki().TYL.CzytajWszystkie(typy)));  // after its message the whole records go on
  if (typy.empty()) return false;
  okno_.KoniecTrybuEdycji(false, false);
  std::vector<std::string> wiersze;
  for (std::size_t n = 1; n <= typy.size(); ++n) wiersze.push_back(std::to_string(n) + "." + typy[n - 1].Opis.Tekst());
  std::vector<std::string> zamiany = wiersze;
  const std::int32_t nowy = static_cast<std::int32_t>(typy.size()) + 1;
  zamiany.push_back(std::to_string(nowy) + ".Nowe");
  std::int32_t z = 0, na = 0;
  bool wszystkie = false, usun = false;
  {
    TFormZamien d(e_, "Obc.liniowe", wiersze, zamiany);
    d.SetCaption("Zamiana obc.liniowych");
    d.CheckBoxWszystkie.SetVisible(true);
    const bool ok = okno_.PokazDialog(d) == ui::mrOk;
    z = d.ListBoxMat.ItemIndex() + 1;
    na = d.ListBoxZam.ItemIndex() + 1;
    wszystkie = d.CheckBoxWszystkie.Checked();
    usun = d.CheckBoxUsun.Checked();
    if (!ok || z < 1 || na < 1 || z == na) {
      okno_.KoniecTrybuEdycji(true, true);
      return false;
    }
  }
  const bool zrobione = KrokObciazenia(e, [&] {
    if (na == nowy) {
      // A new type made from the source: its dialog with the source's
      // values and no description; stored as a new record, unlooked-for.
      TTypLinii t = typy[z - 1];
      t.Opis.Ustaw("");
      const bool lod = t.Rodzaj == ob::rlLod;
      bool ok = false;
      if (lod) {
        TFormTypLod d(e, t);
        d.ButtonOK.SetCaption("OK");
        okno_.NaMiejsceDialogu(d);
        ok = d.ShowModal() == ui::mrOk;
        t = d.Typ;
      } else {
        TFormTypLin d(e, t, PodpisTypu(t.Rodzaj));
        PodlaczOknoTypu(d);
        d.ButtonOK.SetCaption("OK");
        okno_.NaMiejsceDialogu(d);
        ok = d.ShowModal() == ui::mrOk;
        t = d.Typ;
      }
      if (!ok || !(lod ? ob::TypLoduMaWartosci(t) : ob::TypMaWartosci(t))) return false;
      if (!lod) ob::OpisTypuLinii(e_, t, e.Naglowek().TypModelu, e.Materialy.UkladWspEN);
      if (!ZapisUdany(e_, e.Pliki().TYL, e.Pliki().TYL.Dopisz(t))) return false;
    }
    if (!ob::ZamienTypLinii(e, z, na, wszystkie)) return false;
    if (usun) ob::UsunZbedneTypyLinii(e);
    return true;
  });
  UstawMenuTypowLinii(e);
  okno_.KoniecTrybuEdycji(true, true);
  okno_.PaintBoxSzkic.Invalidate();
  return zrobione;
}

bool ObciazeniaOkna::ZamienObciazeniaCiagle(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  std::vector<TTypObcCiaglego> typy;
  static_cast<void>(OdczytUdany(e, e.Pliki().TYC, e.Pliki().TYC.CzytajWszystkie(typy)));  // after its message the whole records go on
  if (typy.empty()) return false;
  const int typModelu = e.Naglowek().TypModelu;
  const bool plyta = typModelu == 9, sciana = typModelu == 8 || e.Naglowek().TylkoTarcza;
  okno_.KoniecTrybuEdycji(false, false);
  // Constant weight, snow and pressure types, and element-axes types.
  std::vector<std::string> wiersze;
  for (std::size_t n = 1; n <= typy.size(); ++n) {
    const TTypObcCiaglego& t = typy[n - 1];
    const bool stala = t.Rodzaj >= TRodzajObcCiaglego::rcCiezar && t.Rodzaj <= TRodzajObcCiaglego::rcCisnienie && (t.P[1] == 0 || t.P[1] == t.P[0]);
    if (stala || t.Rodzaj == TRodzajObcCiaglego::rcElementowe) wiersze.push_back(std::to_string(n) + "." + t.Opis.Tekst());
  }
  const std::int32_t nowy = static_cast<std::int32_t>(typy.size()) + 1;
  std::vector<std::string> zamiany = wiersze;
  zamiany.push_back(std::to_string(nowy) + ".Nowe");
  // The number of a row: its text up to the first ".".
  auto numer = [](const ui::ListBox& l) -> std::int32_t {
    const int i = l.ItemIndex();
    if (i < 0 || i >= l.Items().Count()) return 0;
    const std::string t = l.Items()[i];
    return static_cast<std::int32_t>(std::atoi(t.substr(0, t.find('.')).c_str()));
  };
  std::int32_t z = 0, na = 0;
  bool wszystkie = false, usun = false;
  {
    TFormZamien d(e_, sciana ? "Warstwa" : plyta ? "Ciągłe" : "Ciśnienia", wiersze, zamiany);
    d.SetCaption(sciana ? "Zamiana warstw" : plyta ? "Zamiana ciągłych" : "Zamiana ciśnień");
    d.CheckBoxWszystkie.SetVisible(true);
    const bool ok = okno_.PokazDialog(d) == ui::mrOk;
    z = numer(d.ListBoxMat);
    na = numer(d.ListBoxZam);
    wszystkie = d.CheckBoxWszystkie.Checked();
    usun = d.CheckBoxUsun.Checked();
    if (!ok || z < 1 || na < 1 || z == na) {
      okno_.KoniecTrybuEdycji(true, true);
      return false;
    }
  }
  const bool zrobione = KrokObciazenia(e, [&] {
    if (na == nowy) {
      // A new type made from the source; a cancelled dialog makes none and
      // the loads keep their type.
      TTypObcCiaglego t = typy[z - 1];
      bool ok = false;
      if (t.Rodzaj == TRodzajObcCiaglego::rcElementowe) {
        TTypObcCiaglego kopia = t;
        ob::StanObcCiaglego stan{};
        TFormCiagle d(e_, "Obciążenia ciśnieniem", stan, true, &kopia);
        d.TrybZamiany();
        d.Okno(PokazCisnien());
        okno_.NaMiejsceDialogu(d);
        ok = d.ShowModal() == ui::mrOk;
        if (ok) {
          std::string opis;
          const char* nazwy[3] = {"px`=", "py`=", "pz`="};
          for (int k = 0; k < 3; ++k) {
            t.P[4 + k] = kopia.P[4 + k];
            if (t.P[4 + k] == 0) continue;
            if (!opis.empty()) opis += "/";
            opis += nazwy[k] + FormatujWartosc(e_.Liczby, 0, 4, 4, t.P[4 + k]);
          }
          t.Opis.Ustaw((opis + "kPa").substr(0, 28));
        }
      } else {
        TFormStaleCis d(e_, " Płyta", plyta ? "Ciągłe" : "Ciśnienie", t.P[0]);
        d.Okno(PokazCisnien());
        okno_.NaMiejsceDialogu(d);
        ok = d.ShowModal() == ui::mrOk;
        if (ok) {
          t.P[0] = t.P[1] = static_cast<float>(d.Wartosc);
          t.Opis.Ustaw(std::string(plyta ? "Ciągłe (" : "Ciśnienie (") + FormatujWartosc(e_.Liczby, 0, 4, 2, d.Wartosc) + " kPa)");
        }
      }
      if (!ok) return false;
      if (!ZapisUdany(e_, e.Pliki().TYC, e.Pliki().TYC.Dopisz(t))) return false;
    }
    if (!ob::ZamienTypCiaglego(e, z, na, wszystkie)) return false;
    if (usun) ob::UsunZbedneTypyCisnien(e);
    return true;
  });
  okno_.KoniecTrybuEdycji(true, true);
  okno_.PaintBoxSzkic.Invalidate();
  return zrobione;
}

bool ObciazeniaOkna::PokazTypCiaglego(Edytor& e, std::int32_t numer) {
  std::vector<TTypObcCiaglego> typy;
  static_cast<void>(OdczytUdany(e, e.Pliki().TYC, e.Pliki().TYC.CzytajWszystkie(typy)));  // after its message the whole records go on
  if (numer < 1 || numer > static_cast<std::int32_t>(typy.size())) return false;
  const TTypObcCiaglego t = typy[numer - 1];
  // The shown type stays the current one after the dialog.
  BiezacyTypCiaglego = t;
  auto liczba = [&](double v, int cyfry) { return FormatujWartosc(e.Liczby, 0, 4, cyfry, v); };
  // Each kind is shown in the dialog that defines it; a kind without one
  // (wind, liquid viscosity, continuous line loads) shows nothing.
  // What the element-system view reads while it is open (outliving it).
  ob::StanObcCiaglego stanPodgladu{};
  TTypObcCiaglego pokazany = t;
  std::unique_ptr<ui::Form> d;
  ui::Edit* opis = nullptr;
  const int typModelu = e.Naglowek().TypModelu;
  if (t.Rodzaj == ob::rcCiezar || t.Rodzaj == ob::rcSnieg) {
    auto w = std::make_unique<TFormWarstwa>(e_, t.Rodzaj, typModelu, typModelu == 10 && e.Naglowek().TylkoTarcza != 0, t);
    w->Okno(PokazCisnien());
    // Only the description is stored back: a nudged gravity must not empty it.
    w->TylkoOpis();
    opis = &w->EditOpis;
    d = std::move(w);
  } else if (t.Rodzaj == ob::rcCisnienie && t.P[1] == 0 && t.P[3] == 0) {
    auto w = std::make_unique<TFormOdchylka>(" Obiekt3D", " Ciśnienie", liczba(t.P[0], 3) + " kPa");
    w->EditOdchylka.SetReadOnly(true);
    w->EditOdchylka.SetColor(ui::clYellow);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&w->UpDownWar, &w->ComboBoxGr, &w->SpeedButtonAnuluj,
                                                              &w->SpeedButtonRysuj})
      c->SetVisible(false);
    d = std::move(w);
  } else if (t.Rodzaj == ob::rcCisnienie && t.P[1] != 0 && t.P[3] > 0) {
    auto w = std::make_unique<TFormZmienne>(e_, "Ciśnienie", liczba(std::fabs(t.P[0]), 4) + " kPa",
                                            liczba(std::fabs(t.P[1]), 4) + " kPa",
                                            t.P[2] != 0 ? liczba(std::fabs(t.P[2]), 4) + " m" : "", t.Opis.Tekst());
    opis = &w->EditOpis;
    d = std::move(w);
  } else if (t.Rodzaj == ob::rcHydro) {
    // A level equal to the unit weight is no stored level: the top of the
    // shown nodes is offered with the form's unit weight.
    double poziom = 0, ciezar = 10, dol = 0;
    if (t.P[1] > 0 && t.P[1] != t.P[0]) {
      poziom = t.P[0];
      ciezar = t.P[1];
    } else if (!ob::ZakresWysokosci(e, dol, poziom)) {
      poziom = 0;
    }
    std::array<double, 3> g{0, 0, -1};
    if (t.P[4] != 0 || t.P[5] != 0 || t.P[6] != 0) g = {t.P[4], t.P[5], -std::fabs(t.P[6])};
    auto w = std::make_unique<TFormHydro>(e_, typModelu, poziom, ciezar, g, t.P[3]);
    w->Okno(PokazCisnien());
    w->EditOpis.SetText(t.Opis.Tekst());
    opis = &w->EditOpis;
    d = std::move(w);
  } else if (t.Rodzaj == ob::rcSypkie) {
    double najwyzszy = 0, dol = 0;
    if (!ob::ZakresWysokosci(e, dol, najwyzszy)) najwyzszy = 0;
    auto w = std::make_unique<TFormSypkie>(e_, typModelu, najwyzszy, t);
    w->Okno(PokazCisnien());
    d = std::move(w);
  } else if (t.Rodzaj == ob::rcSilos) {
    auto w = std::make_unique<TFormSilos>(e_, t);
    w->Podglad();
    d = std::move(w);
  } else if (t.Rodzaj == ob::rcElementowe) {
    auto w = std::make_unique<TFormCiagle>(e_, "Ciśnienie nr: " + std::to_string(numer), stanPodgladu, true, &pokazany);
    w->TrybPodgladu();
    w->Okno(PokazCisnien());
    d = std::move(w);
  }
  if (!d) return true;
  okno_.KoniecTrybuEdycji(false, false);
  const bool ok = okno_.PokazDialog(*d) == ui::mrOk;
  // A description changed in the layer, linear or hydrostatic dialog is
  // stored under the type's number, as a load step that undo takes back.
  if (ok && opis && opis->Text() != t.Opis.Tekst()) {
    BiezacyTypCiaglego.Opis.Ustaw(opis->Text());
    ZapamietajObciazenia(e);
    if (!ZapisUdany(e, e.Pliki().TYC, e.Pliki().TYC.Zapisz(numer - 1, BiezacyTypCiaglego))) PorzucKrokObciazen(e);
    UstawMenuTypowCiaglych(e);
  }
  okno_.KoniecTrybuEdycji(true, true);
  return true;
}

// "Usuń wszystk..." of a load kind: the question, then the deletion in the
// open case as one undo step, and the case saved.
bool ObciazeniaOkna::UsunWszystkie(Edytor& e, const char* pytanie, void (*usun)(Edytor&)) {
  if (e.AktualnySchemat < 1) return false;
  if (!KomunikatEdytora(e_, "PYTANIE", pytanie, "(W tym schemacie)", "Tak", "Nie")) return false;
  KrokObciazenia(e, [&] {
    usun(e);
    ob::ZapiszSchemat(e);
    return true;
  });
  okno_.PaintBoxSzkic.Invalidate();
  return true;
}

bool ObciazeniaOkna::UsunSilyLiniowe(Edytor& e) {
  PokazPorade(e_, 1, "Liniowe/Usuń wszystkie");
  if (!UsunWszystkie(e, "Usunąć wszystkie siły liniowe?", ob::UsunWszystkieSilyLiniowe)) return false;
  OdswiezOpisySilLiniowych(e);
  return true;
}

bool ObciazeniaOkna::UsunWybraneSilyLinioweOkna(Edytor& e) {
  PokazPorade(e_, 1, "Liniowe/Usuń wybrane");
  if (e.AktualnySchemat < 1 || !ob::SaSilyLiniowe(e)) return false;
  // Bars below the plate and wall models, and in shells showing bars only;
  // plate-edge nodes otherwise.
  const int typ = e.Naglowek().TypModelu;
  const bool prety = typ < 7 || (typ == 10 && okno_.TylkoBelki.Checked());
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      "Wybierz miejsca",
      [this, &e, prety] {
        const std::vector<std::int32_t> nic;
        if (!KrokObciazenia(e, [&] {
              return ob::UsunWybraneSilyLiniowe(e, prety ? e.ZbiorWyboru : nic, prety ? nic : e.ZbiorWyboru);
            }))
          return;
        OdswiezOpisySilLiniowych(e);
        ob::ZapiszSchemat(e);
        if (!ob::SaSilyLiniowe(e)) {
          // "Zakończ" frees this handler: nothing of it is touched after.
          TFormDane& okno = okno_;
          okno.SpeedButtonZakoncz.Click();
          okno.Przerysuj();
          return;
        }
        okno_.Przerysuj();
      },
      prety, false);
  // Only what carries a load of the case can be picked.
  UstawWyborSilLiniowych(e, prety, false);
  okno_.Przerysuj();
  return true;
}

bool ObciazeniaOkna::UsunZbedneTypy(Edytor& e) {
  if (!e.Pliki().TYL.Istnieje()) return false;
  if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć zbędne typy sił liniowych?", "(W całym zadaniu)", "Tak", "Nie"))
    return false;
  KrokObciazenia(e, [&] {
    ob::UsunZbedneTypyLinii(e);
    return true;
  });
  NumerTypuLinii = 0;
  UstawMenuTypowLinii(e);
  okno_.PaintBoxSzkic.Invalidate();
  return true;
}

// A dialog at the shared dialog place, which then takes its place; a
// cancelled one ends the edit mode. True for OK.
bool ObciazeniaOkna::Dialog(ui::Form& d) {
  const bool ok = okno_.PokazDialog(d) == ui::mrOk;
  if (!ok) okno_.KoniecTrybuEdycji(true, true);
  return ok;
}

bool ObciazeniaOkna::AnulowanaDefinicja(Edytor& e) {
  ob::NazwijSchematTypemCiaglym(e, BiezacyTypCiaglego);
  okno_.Przerysuj();
  return false;
}

bool ObciazeniaOkna::ZadajCisnienia(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  const int typModelu = e.Naglowek().TypModelu;
  // A 3-D frame, or a model shown as bars only, takes the pressure on bars.
  if (typModelu == 6 || okno_.TylkoBelki.Checked()) return ZadajCisnienieRamy(e);
  // Walls take the layer dialog; axisymmetric models, plates and shells
  // the constant (or, with "M" down outside axisymmetric models, the full)
  // dialog.
  if (typModelu == 8) return ZadajWarstwe(e, ob::rcCiezar);
  if (typModelu != 7 && typModelu != 9 && typModelu != 10) return false;
  return ZadajStaleCiagle(e, ob::RodzajCisnienModelu(typModelu));
}

bool ObciazeniaOkna::ZadajStaleCiagle(Edytor& e, TRodzajObcCiaglego rodzaj) {
  const int typModelu = e.Naglowek().TypModelu;
  const bool osiowa = typModelu == 7;
  // A pressure of an axisymmetric model starts pushing into the element.
  if (BiezacyTypCiaglego.P[0] == 0) BiezacyTypCiaglego.P[0] = osiowa && rodzaj == ob::rcCisnienie ? 1 : -1;
  if (BiezacyTypCiaglego.Rodzaj != rodzaj) BiezacyTypCiaglego = TTypObcCiaglego{};
  okno_.KoniecTrybuEdycji(false, false);
  if (!osiowa && SpeedButtonObc.Down()) return DialogCiagly(e, typModelu);
  double p = 0;
  {
    const char* podpis = osiowa ? " Osiowa Symetria" : typModelu == 10 ? " Obiekt3D" : " Płyta";
    const char* etykieta = typModelu == 9 ? "Ciągłe" : " Ciśnienie";
    // The dialog starts from the last value given (-1 for none).
    TFormStaleCis d(e_, podpis, etykieta, StanCiaglego.Poczatek);
    d.Okno(PokazCisnien());
    if (!Dialog(d)) return AnulowanaDefinicja(e);
    p = d.Wartosc;
  }
  StanCiaglego.Poczatek = p;
  StanCiaglego.Regula = ob::rwStala;
  BiezacyTypCiaglego = ob::TypStalegoCiaglego(e_, typModelu, rodzaj, p);
  return WybierzElementyCisnien(e);
}

bool ObciazeniaOkna::DialogCiagly(Edytor& e, int typModelu) {
  std::string opis;
  bool elementowy = false;
  {
    TFormCiagle d(e_, typModelu == 9 ? "Obciążenia ciągłe" : "Obciążenia ciśnieniem", StanCiaglego, typModelu == 10,
                  &BiezacyTypCiaglego);
    d.GroupBox1.SetCaption(" Wartości ");
    d.Okno(PokazCisnien());
    if (!Dialog(d)) return false;
    opis = d.EditOpis.Text();
    elementowy = d.Elementowy();
  }
  if (!elementowy) {
    BiezacyTypCiaglego = ob::TypZDialoguCiaglego(e_, typModelu, StanCiaglego, opis);
    if (!WybierzElementyCisnien(e, StanCiaglego)) return false;
    // A constant value of the full dialog names its new value so in every model.
    if (StanCiaglego.Regula == ob::rwStala)
      okno_.EdycjaGeometrii->UstawNowaWartosc("Nowe cisnienie..", [this, &e] { NowaDefinicjaCiaglych(e); });
    return true;
  }
  // The components in the element axes: the dialog made the type; its
  // increments are per metre, so the run of a varying rule is measured in
  // metres.
  if (BiezacyTypCiaglego.Opis.Tekst().empty()) BiezacyTypCiaglego.Opis.Ustaw("Elementowe");
  ob::StanObcCiaglego stan = StanCiaglego;
  stan.Odleglosc = 1;
  return WybierzElementyCisnien(e, stan);
}

// The current continuous-load type made current in .TYC, then picks of
// plane elements (a window for a constant value, a segment for one that
// varies from its start, three nodes for one that varies from a reference
// line or plane), each laying it at the positions of the value
// rule and saving the case as an undo step of its own (the first one
// holding .TYC as it was before the type).
bool ObciazeniaOkna::WybierzElementyCisnien(Edytor& e, const ob::StanObcCiaglego& stan, const char* dopisek,
                                             std::size_t znakow, std::int32_t numerTypu) {
  ZapamietajObciazenia(e);
  NumerTypuCiaglego = numerTypu > 0 ? numerTypu : ob::DodajTypObcCiaglego(e, BiezacyTypCiaglego);
  if (NumerTypuCiaglego == 0) {
    PorzucKrokObciazen(e);
    okno_.KoniecTrybuEdycji(true, true);
    return false;
  }
  const std::int32_t numer = NumerTypuCiaglego;
  // A case without a name takes it from the type just defined.
  ob::NazwijSchematTypemCiaglym(e, BiezacyTypCiaglego);
  auto pierwszy = std::make_shared<bool>(true);
  auto poloz = [this, &e, numer, pierwszy](const std::vector<std::int32_t>& elementy,
                                          const std::vector<double>& polozenia) {
    if (elementy.empty() || polozenia.size() != elementy.size()) return;
    if (!*pierwszy) ZapamietajObciazenia(e);
    if (!ob::PrzylozCisnienia(e, elementy, numer, polozenia)) {
      if (!*pierwszy) PorzucKrokObciazen(e);
      return;
    }
    *pierwszy = false;
    ob::ZapiszSchemat(e);
    okno_.PaintBoxSzkic.Invalidate();
  };
  if (stan.Regula == ob::rwLinia || stan.Regula == ob::rwPlaszczyzna) {
    // Three picked nodes give the reference line (with the side and width
    // of the change) or the reference plane; each three lay the load anew.
    const bool elementowy = BiezacyTypCiaglego.Rodzaj == TRodzajObcCiaglego::rcElementowe;
    okno_.EdycjaGeometrii->RozpocznijWyborPlaszczyzna(
        stan.Regula == ob::rwLinia ? "Wybierz linię odniesienia i kierunek zmian" : "Wybierz płaszczyznę odniesienia",
        [&e, stan, elementowy, poloz, this] {
          const auto& p = e.Edycja.PunktyWyboru;
          if (p.size() < 3) return;
          auto punkt = [&](std::size_t k) { return TPunkt3{p[k].x, p[k].y, p[k].z}; };
          ob::ElementyOdniesienia w;
          if (!ob::PolozeniaOdniesienia(e, punkt(0), punkt(1), punkt(2), stan, elementowy,
                                          e.Naglowek().Odchylka, w)) {
            KomunikatEdytora(e_, "BŁĄD", "Trzy węzły na prostej", "", "OK");
            return;
          }
          poloz(w.Elementy, w.Polozenia);
        });
    okno_.EdycjaGeometrii->PlaszczWybor.SetVisible(e.Naglowek().TypModelu == TypModeluZadania::Powloka);
    return true;
  }
  const std::string prompt = PierwszeZnaki(BiezacyTypCiaglego.Opis.Tekst() + dopisek, znakow);
  if (e.Naglowek().TypModelu == TypModeluZadania::OsiowaSymetria) {
    // Axisymmetric models take the load on the element edges between the
    // nodes picked one after another (the segment tool first).
    okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
        prompt,
        [this, &e, numer, pierwszy] {
          if (!*pierwszy) ZapamietajObciazenia(e);
          if (!ob::ZadajObcCiagleKrawedzi(e, e.ZbiorWyboru, numer)) {
            if (!*pierwszy) PorzucKrokObciazen(e);
            okno_.PaintBoxSzkic.Invalidate();
            return;
          }
          *pierwszy = false;
          ob::ZapiszSchemat(e);
          okno_.PaintBoxSzkic.Invalidate();
        },
        false, true);
    okno_.EdycjaGeometrii->UstawNowaWartosc("Nowe ciśnienie..", [this, &e] { NowaDefinicjaCiaglych(e); });
    return true;
  }
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      prompt,
      [&e, stan, poloz] {
        // Three nodes of the plane tool take the nodes lying in their plane,
        // and so the elements of that plane; those of the arc the nodes
        // along it, in their order (the next three points make the next arc).
        const NarzedzieWyboru n = e.Edycja.Narzedzie;
        if (n == NarzedzieWyboru::Plaszczyzna || n == NarzedzieWyboru::Luk) WykonajWybor(e);
        if (n == NarzedzieWyboru::Luk) e.Edycja.PunktyWyboru.clear();
        const bool zmienna = stan.Regula != ob::rwStala;
        const std::vector<std::int32_t> elementy =
            zmienna ? ob::ElementyWzdluzWyboru(e, e.ZbiorWyboru) : ob::ElementyNaWezlach(e, e.ZbiorWyboru);
        if (elementy.empty()) return;
        poloz(elementy, ob::PolozeniaElementow(e, elementy, stan));
      },
      false, stan.Regula != ob::rwStala);
  // A value varying along an arc is picked by the arc.
  if (stan.Regula == ob::rwLuk) okno_.EdycjaGeometrii->LukWybor.Click();
  // The plane tool picks the elements of a plane of a 3-D object.
  okno_.EdycjaGeometrii->PlaszczWybor.SetVisible(e.Naglowek().TypModelu == TypModeluZadania::Powloka);
  // "Nowa wartość" defines the current kind anew, its pick starting again.
  okno_.EdycjaGeometrii->UstawNowaWartosc(e.Naglowek().TypModelu == TypModeluZadania::Plyta ? "Nowe ciągłe.." : "Nowe ciśnienie..",
                                          [this, &e] { NowaDefinicjaCiaglych(e); });
  return true;
}

bool ObciazeniaOkna::ZadajNaciagi(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormNaciag d(e_, WzorNaciagu);
    const bool ok = okno_.PokazDialog(d) == ui::mrOk;
    if (ok) WzorNaciagu = d.Wzor;
    if (!ok || WzorNaciagu.Wartosc == 0) {
      okno_.KoniecTrybuEdycji(true, true);
      return false;
    }
  }
  const ob::WzorNaciagu wzor = WzorNaciagu;
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      ob::OpisNaciagu(e_, wzor) + " - wybierz elementy",
      [this, &e, wzor] {
        if (!KrokObciazenia(e, [&] { return ob::PrzylozNaciagi(e, e.ZbiorWyboru, wzor); })) return;
        ob::ZapiszSchemat(e);
        okno_.PaintBoxSzkic.Invalidate();
      },
      true, false);
  // "Nowy naciąg.." asks again, the pick going on with the new value.
  okno_.EdycjaGeometrii->UstawNowaWartosc("Nowy naciąg..", [this, &e] { ZadajNaciagi(e); });
  return true;
}

bool ObciazeniaOkna::UsunNaciagi(Edytor& e) {
  return UsunWszystkie(e, "Usunąć wszystkie naciągi?", ob::UsunWszystkieNaciagi);
}

bool ObciazeniaOkna::UsunWybraneNaciagiOkna(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      "Usuwanie naciągów - wybierz elementy",
      [this, &e] {
        if (!KrokObciazenia(e, [&] { return ob::UsunWybraneNaciagi(e, e.ZbiorWyboru); })) return;
        ob::ZapiszSchemat(e);
        OgraniczDoPretowZNaciagiem(e);
        okno_.Przerysuj();
      },
      true, false);
  OgraniczDoPretowZNaciagiem(e);
  return true;
}

void ObciazeniaOkna::OgraniczDoPretowZNaciagiem(Edytor& e) {
  std::vector<std::uint8_t> maNaciag(e.ElementyPretowe.size(), 0);
  for (const TNaciag& n : e.Obciazenia.Naciagi)
    if (n.Pret >= 1 && static_cast<std::size_t>(n.Pret) <= maNaciag.size()) maNaciag[n.Pret - 1] = 1;
  e.DoWyboruPrety.resize(maNaciag.size(), 0);
  for (std::size_t b = 0; b < maNaciag.size(); ++b) e.DoWyboruPrety[b] = e.DoWyboruPrety[b] && maNaciag[b];
}

void ObciazeniaOkna::UstawMenuTypowLinii(Edytor& e) {
  std::vector<TTypLinii> typy;
  static_cast<void>(CzytajRekordy(e.Pliki().TYL, typy));  // read only: a damaged file gives its whole records
  std::vector<std::string> opisy;
  for (const TTypLinii& t : typy) opisy.push_back(t.Opis.Tekst());
  UstawPodmenuNumerowane(PokazTypL, opisy, [this](std::int32_t numer) { PokazTypLinii(e_, numer); });
  PokazTypL.SetVisible(!typy.empty());
}

bool ObciazeniaOkna::PokazTypLinii(Edytor& e, std::int32_t numer) {
  TTypLinii stary{};
  if (!ob::CzytajTypLinii(e, numer, stary)) return false;
  okno_.KoniecTrybuEdycji(false, false);
  TTypLinii nowy{};
  bool ok = false;
  if (stary.Rodzaj == ob::rlLod) {
    // The ice layer in its own dialog: the description alone may change.
    TFormTypLod d(e, stary);
    d.Podglad(numer);
    ok = okno_.PokazDialog(d) == ui::mrOk;
    nowy = d.Typ;
  } else {
    TFormTypLin d(e, stary, PodpisTypu(stary.Rodzaj));
    PodlaczOknoTypu(d);
    d.Podglad(numer);
    ok = okno_.PokazDialog(d) == ui::mrOk;
    nowy = d.Typ;
    // A description left empty after "Zmień" is made from the new values.
    if (ok && d.Zmieniony && nowy.Opis.Tekst().empty()) ob::OpisTypuLinii(e_, nowy, e.Naglowek().TypModelu, e.Materialy.UkladWspEN);
  }
  const bool zmiana = ok && std::memcmp(&nowy, &stary, sizeof nowy) != 0;
  if (zmiana) KrokObciazenia(e, [&] { return ob::ZapiszTypLinii(e, numer, nowy); });
  NumerTypuLinii = 0;
  UstawMenuTypowLinii(e);
  okno_.KoniecTrybuEdycji(true, true);
  okno_.PaintBoxSzkic.Invalidate();
  return zmiana;
}

bool ObciazeniaOkna::ZamienSkladowe(Edytor& e, ob::TrybZamiany tryb) {
  if (e.AktualnySchemat < 1) return false;
  okno_.KoniecTrybuEdycji(false, false);
  ZapamietajObciazenia(e);
  const bool przed = e.SchematZmieniony;
  e.SchematZmieniony = false;
  {
    TFormZamienSS d(e, tryb);
    okno_.PokazDialog(d);
  }
  const bool zmiana = e.SchematZmieniony;
  e.SchematZmieniony = e.SchematZmieniony || przed;
  if (zmiana)
    ob::ZapiszSchemat(e);
  else
    PorzucKrokObciazen(e);
  okno_.KoniecTrybuEdycji(true, true);
  okno_.PaintBoxSzkic.Invalidate();
  return zmiana;
}

bool ObciazeniaOkna::ZadajHydro(Edytor& e) {
  const bool osiowa = e.Naglowek().TypModelu == TypModeluZadania::OsiowaSymetria;
  if (e.AktualnySchemat < 1 || (!osiowa && e.Naglowek().TypModelu != TypModeluZadania::Powloka)) return false;
  // A current type of another kind gives way to an empty one.
  if (BiezacyTypCiaglego.Rodzaj != ob::rcHydro) BiezacyTypCiaglego = TTypObcCiaglego{};
  const TTypObcCiaglego& t = BiezacyTypCiaglego;
  double poziom = 0, ciezar = 10;
  if (t.P[1] > 0 && t.P[0] != t.P[1]) {
    poziom = t.P[0];
    ciezar = t.P[1];
  } else {
    // The model's top: Y is the axis of an axisymmetric model, Z that of a shell.
    for (std::int32_t w = 1; w <= e.LiczbaWezlow(); ++w) {
      const TWezel& p = e.WspolrzedneWezlow[w - 1];
      poziom = w == 1 ? (osiowa ? p.y : p.z) : std::max(poziom, osiowa ? p.y : p.z);
    }
  }
  // Gravity: the self-weight vector of the first case that has one.
  std::array<double, 3> g{0, 0, -1};
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajRekordy(e.Pliki().WAR, war));  // read only: a damaged file gives its whole records
  for (const TSchematObciazen& s : war)
    if (s.Grawitacja[0] != 0 || s.Grawitacja[1] != 0 || s.Grawitacja[2] != 0) {
      g = {s.Grawitacja[0], s.Grawitacja[1], s.Grawitacja[2]};
      break;
    }
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormHydro d(e_, e.Naglowek().TypModelu, poziom, ciezar, g, t.P[3]);
    d.Okno(PokazCisnien());
    if (!Dialog(d)) return AnulowanaDefinicja(e);
    BiezacyTypCiaglego = d.Typ;
  }
  return WybierzElementyCisnien(e);
}

bool ObciazeniaOkna::ZadajWarstwe(Edytor& e, TRodzajObcCiaglego rodzaj) {
  const int typModelu = e.Naglowek().TypModelu;
  // A weight or snow ring of an axisymmetric model: the solver loads its
  // edge along +y by the value, while the editor's load sum turns a type
  // without a gravity direction the other way, so no such type is made.
  if (e.AktualnySchemat >= 1 && typModelu == TypModeluZadania::OsiowaSymetria) {
    KomunikatEdytora(e, "INFORMACJA", "W opracowaniu", "", "OK");
    return false;
  }
  if (e.AktualnySchemat < 1 || (typModelu != 8 && typModelu != 10)) return false;
  if (BiezacyTypCiaglego.Rodzaj != rodzaj) BiezacyTypCiaglego = TTypObcCiaglego{};
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormWarstwa d(e_, rodzaj, typModelu, typModelu == 10 && e.Naglowek().TylkoTarcza != 0, BiezacyTypCiaglego);
    d.Okno(PokazCisnien());
    if (!Dialog(d)) return AnulowanaDefinicja(e);
    BiezacyTypCiaglego = d.Typ;
  }
  return WybierzElementyCisnien(e);
}

bool ObciazeniaOkna::ZadajSypkie(Edytor& e) {
  if (e.AktualnySchemat < 1 || e.Naglowek().TypModelu != TypModeluZadania::Powloka) return false;
  if (BiezacyTypCiaglego.Rodzaj != ob::rcSypkie) BiezacyTypCiaglego = TTypObcCiaglego{};
  double najwyzszy = 0;
  for (std::int32_t w = 1; w <= e.LiczbaWezlow(); ++w)
    najwyzszy = w == 1 ? e.WspolrzedneWezlow[0].y : std::max(najwyzszy, e.WspolrzedneWezlow[w - 1].y);
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormSypkie d(e_, e.Naglowek().TypModelu, najwyzszy, BiezacyTypCiaglego);
    d.Okno(PokazCisnien());
    if (!Dialog(d)) return AnulowanaDefinicja(e);
    BiezacyTypCiaglego = d.Typ;
  }
  return WybierzElementyCisnien(e);
}

bool ObciazeniaOkna::UsunCisnieniaOkna(Edytor& e, int co) {
  if (e.AktualnySchemat < 1) return false;
  const bool plyta = e.Naglowek().TypModelu == TypModeluZadania::Plyta;
  if (co == 0) {
    if (!KomunikatEdytora(e_, "PYTANIE", plyta ? "Usunąć wszystkie ciągłe?" : "Usunąć wszystkie ciśnienia?",
                          "(W tym schemacie)", "Tak", "Nie"))
      return false;
    KrokObciazenia(e, [&] {
      ob::UsunWszystkieCisnienia(e);
      ob::ZapiszSchemat(e);
      return true;
    });
  } else if (co == 2) {
    if (!KomunikatEdytora(e_, "PYTANIE", plyta ? "Usunąć zbędne wartości ciągłe?" : "Usunąć zbędne typy ciśnień?",
                          "(W całym zadaniu)", "Tak", "Nie"))
      return false;
    KrokObciazenia(e, [&] {
      ob::UsunZbedneTypyCisnien(e);
      ob::ZapiszSchemat(e);
      return true;
    });
    NumerTypuCiaglego = 0;
  } else if (e.Naglowek().TypModelu == TypModeluZadania::OsiowaSymetria) {
    UsunWybraneKrawedzie(e);
    return true;
  } else {
    okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
        plyta ? "Usuwanie ciągłego - wybierz miejsca" : "Usuwanie ciśnienia - wybierz miejsca",
        [this, &e] {
          const std::vector<std::int32_t> wezly = e.ZbiorWyboru;
          const bool usuniete =
              KrokObciazenia(e, [&] { return ob::UsunWybraneCisnienia(e, ob::ElementyNaWezlach(e, wezly)); });
          e.ZbiorWyboru.clear();
          if (!usuniete) return;
          ob::ZapiszSchemat(e);
          TFormDane& okno = okno_;
          okno.PaintBoxSzkic.Invalidate();
          // The last load gone, the pick ends ("Zakończ" frees this handler).
          if (!e.BiezacySchemat.Ciagle) okno.SpeedButtonZakoncz.Click();
        },
        false, false);
    return true;
  }
  okno_.PaintBoxSzkic.Invalidate();
  return true;
}

namespace {

// The bars that stand for the edge loads of an axisymmetric model's case
// while they are picked for deletion: appended to the model's bars (the
// header's count follows) and taken away again, with the count, when the
// pick ends and its handler, which holds this, is let go.
class PretyKrawedzi {
 public:
  explicit PretyKrawedzi(Edytor& e) : e_(e), przed_(e.ElementyPretowe.size()) {
    for (const TObcLiniowe& r : e.Obciazenia.CiagleOsiowe)
      if (r.Element > 0 && r.Wezel1 >= 1 && r.Wezel2 >= 1 && r.Wezel1 <= e.LiczbaWezlow() &&
          r.Wezel2 <= e.LiczbaWezlow()) {
        TPret p{};
        p.Wezel1 = r.Wezel1;
        p.Wezel2 = r.Wezel2;
        DopiszPret(e, p);
      }
  }
  ~PretyKrawedzi() { Usun(); }
  PretyKrawedzi(const PretyKrawedzi&) = delete;
  PretyKrawedzi& operator=(const PretyKrawedzi&) = delete;

  // The edge of bar b when it is one of these, else (0, 0).
  std::pair<std::int32_t, std::int32_t> Krawedz(std::int32_t b) const {
    if (b <= static_cast<std::int32_t>(przed_) || b > static_cast<std::int32_t>(e_.ElementyPretowe.size())) return {0, 0};
    const TPret& p = e_.ElementyPretowe[b - 1];
    return {p.Wezel1, p.Wezel2};
  }
  // Only these bars pickable, and of them those whose edge still carries a
  // live load of the case.
  void Ofertuj() {
    e_.DoWyboruPrety.assign(e_.ElementyPretowe.size(), 0);
    for (std::size_t b = przed_; b < e_.ElementyPretowe.size(); ++b) {
      const TPret& p = e_.ElementyPretowe[b];
      for (const TObcLiniowe& r : e_.Obciazenia.CiagleOsiowe)
        if (r.Element > 0 && r.Wezel1 == p.Wezel1 && r.Wezel2 == p.Wezel2) e_.DoWyboruPrety[b] = 1;
    }
  }
  // `zapisz` run with the model's own bar count in the header, which the
  // case's writer puts into the task file.
  template <class F>
  void BezNich(F zapisz) {
    TNaglowekZadania& h = e_.Naglowek();
    const std::int32_t z = h.LiczbaPretow;
    h.LiczbaPretow = static_cast<std::int32_t>(przed_);
    zapisz();
    h.LiczbaPretow = z;
  }

 private:
  void Usun() {
    if (e_.ElementyPretowe.size() <= przed_) return;
    e_.ElementyPretowe.resize(przed_);
    for (auto* v : {&e_.WidocznePrety, &e_.DoWyboruPrety})
      if (v->size() > przed_) v->resize(przed_);
    if (e_.Widok.PunktySrodkowPretow.size() > przed_) e_.Widok.PunktySrodkowPretow.resize(przed_);
    e_.Naglowek().LiczbaPretow = static_cast<std::int32_t>(przed_);
  }
  Edytor& e_;
  std::size_t przed_;
};

}  // namespace

// "Usuń wybrane" of an axisymmetric model: the case's edge loads become
// bars to pick (shown whatever "tylko Powłoki" says); each picked bar takes
// off the load of its edge, the last one gone ends the pick.
void ObciazeniaOkna::UsunWybraneKrawedzie(Edytor& e) {
  okno_.TylkoPlyty.SetChecked(false);
  auto prety = std::make_shared<PretyKrawedzi>(e);
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      "Usuwanie ciśnienia - wybierz miejsca",
      [this, &e, prety] {
        std::vector<std::pair<std::int32_t, std::int32_t>> krawedzie;
        for (std::int32_t b : e.ZbiorWyboru)
          if (const auto k = prety->Krawedz(b); k.first > 0) krawedzie.push_back(k);
        e.ZbiorWyboru.clear();
        if (!KrokObciazenia(e, [&] { return ob::UsunWybraneCiagleOsiowe(e, krawedzie); })) {
          okno_.PaintBoxSzkic.Invalidate();
          return;
        }
        prety->BezNich([&] { ob::ZapiszSchemat(e); });
        prety->Ofertuj();
        TFormDane& okno = okno_;
        okno.PaintBoxSzkic.Invalidate();
        // The last load gone, the pick ends ("Zakończ" frees this handler
        // and with it the bars).
        if (!e.BiezacySchemat.Ciagle) okno.SpeedButtonZakoncz.Click();
      },
      true, false);
  prety->Ofertuj();
  okno_.Przerysuj();
}

void ObciazeniaOkna::NowaDefinicjaCiaglych(Edytor& e) {
  const TTypObcCiaglego& t = BiezacyTypCiaglego;
  const bool warstwa = (t.Rodzaj == ob::rcCiezar || t.Rodzaj == ob::rcSnieg) && (t.P[4] != 0 || t.P[5] != 0 || t.P[6] != 0);
  if (warstwa)
    ZadajWarstwe(e, t.Rodzaj);
  else if (t.Rodzaj == ob::rcHydro)
    ZadajHydro(e);
  else if (t.Rodzaj == ob::rcSypkie)
    ZadajSypkie(e);
  else
    ZadajCisnienia(e);
}

void ObciazeniaOkna::PrzelaczBezOpisu() {
  okno_.BezOpisu = !okno_.BezOpisu;
  e_.Rysunek.BezOpisu = okno_.BezOpisu;
  WartosciCis.SetChecked(okno_.BezOpisu);
  WartosciTer.SetChecked(okno_.BezOpisu);
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
