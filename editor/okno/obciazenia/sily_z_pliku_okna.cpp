#include "editor/okno/obciazenia/sily_z_pliku_okna.h"

#include <algorithm>
#include <filesystem>

#include "common/plik_tekstowy.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/ruchome.h"
#include "editor/obciazenia/sily_z_tekstu.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/obciazenia/okno_sily_txt.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/obciazenia/ruchome/ruchome_okna.h"
#include "platform/pliki.h"

namespace qd6::edytor {

namespace ob = obciazenia;

SilyZPlikuOkna::SilyZPlikuOkna(TFormDane& okno, Edytor& e)
    : SkupZpliku(&okno.PopupMenuSilyS, "SkupZpliku", "Siły z pliku.."),
      SilySDoPliku(&okno.PopupMenuSilyS, "SilySDoPliku", "Zapisz do pliku"),
      PoloweZpliku(&okno.Ruchome->PopupMenuRuchome, "PoloweZpliku", "Z pliku.."),
      SilyPDoPliku(&okno.Ruchome->PopupMenuRuchome, "SilyPDoPliku", "Zapisz do pliku"),
      SkalujPolowe(&okno.Ruchome->PopupMenuRuchome, "SkalujPolowe", "Skaluj.."),
      RuchomeZPliku(&okno.Ruchome->ObcRuchome, "RuchomeZPliku", "Z pliku.."),
      ZPlikuPrzem(&okno.PopupMenuSzkody, "ZPlikuPrzem", "Z pliku.."),
      OpenDialog(&okno, "OpenDialog"),
      okno_(okno),
      e_(e) {
  SkupZpliku.OnClick = [this](ui::Component*) { CzytajSilyZPliku(); };
  PoloweZpliku.OnClick = [this](ui::Component*) { CzytajSilyZPliku(); };
  ZPlikuPrzem.OnClick = [this](ui::Component*) { CzytajPrzemieszczeniaZPliku(); };
  SilySDoPliku.OnClick = [this](ui::Component*) { ZapiszSilyDoPliku(true); };
  SilyPDoPliku.OnClick = [this](ui::Component*) { ZapiszSilyDoPliku(false); };
  SkalujPolowe.OnClick = [this](ui::Component*) {
    if (SkalujZDialogiem(okno_, e_, ob::RodzajSkalowania::SilyPolowe)) okno_.Przerysuj();
  };
  // Moving forces from a file go to new cases: the open case is closed
  // first, so that none is current while they are read.
  RuchomeZPliku.OnClick = [this](ui::Component*) {
    if (e_.Naglowek().TypModelu == Powloka) {
      if (!WybierzPretyLubPowloki(okno_, e_)) return;
      const auto [prety, plaskie] = PokazanePretyIPlaskie(e_);
      if (prety && plaskie) return;
    }
    if (e_.AktualnySchemat > 0 && okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->KoniecObc();
    e_.AktualnySchemat = 0;
    CzytajSilyZPliku();
  };
  okno_.PopupMenuSilyS.OnPopup = [this, dalej = okno_.PopupMenuSilyS.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    const bool edycja = e_.Tryb != TrybSchematu::Pokaz;
    SkupZpliku.SetVisible(edycja && e_.Naglowek().TypModelu != OsiowaSymetria);
    bool sily = false;
    for (const TSilaSkupiona& s : e_.Obciazenia.SilySkupione) sily = sily || (s.Wezel > 0 && s.Schemat == e_.AktualnySchemat);
    SilySDoPliku.SetVisible(sily && okno_.SpeedButtonMenu.Down());
  };
  // "Z pliku.." of the displacements: a case without forced displacements
  // of a model with supports.
  okno_.PopupMenuSzkody.OnPopup = [this, dalej = okno_.PopupMenuSzkody.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    const TNaglowekZadania& h = e_.Naglowek();
    ZPlikuPrzem.SetVisible(!TylkoPokazObciazen(e_) && e_.BiezacySchemat.Przemieszczenia == 0 &&
                           (h.LiczbaPodpor > 0 || h.LiczbaOpisowPodpor > 0));
  };
  okno_.Ruchome->PopupMenuRuchome.OnPopup = [this, dalej = okno_.Ruchome->PopupMenuRuchome.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    const bool edycja = e_.Tryb != TrybSchematu::Pokaz;
    const bool polowe = ob::MaSilyPolowe(e_);
    PoloweZpliku.SetVisible(edycja);
    SkalujPolowe.SetVisible(edycja && polowe);
    SilyPDoPliku.SetVisible(polowe);
  };
}

void SilyZPlikuOkna::CzytajSilyZPliku() { CzytajZPliku(false); }

void SilyZPlikuOkna::CzytajPrzemieszczeniaZPliku() {
  if (e_.AktualnySchemat < 1) return;
  const bool sa = std::any_of(e_.Obciazenia.Przemieszczenia.begin(), e_.Obciazenia.Przemieszczenia.end(),
                              [this](const TPrzemieszczenieWymuszone& r) { return r.Wezel > 0 && r.Schemat == e_.AktualnySchemat; });
  if (sa && KomunikatEdytora(e_, "PYTANIE", "Wstępne przemieszczenia już są", "Zastąpi je?", "Nie", "Tak")) return;
  CzytajZPliku(true);
}

void SilyZPlikuOkna::CzytajZPliku(bool przemieszczenia) {
  okno_.KoniecTrybuEdycji(false, false);
  if (e_.Naglowek().TypModelu == Powloka && e_.LiczbaPlaskich() > 0) okno_.TylkoPlytyClick();
  // The columns of an earlier import are kept only while some case still
  // holds field forces.
  PlikiZadania& pl = e_.Pliki();
  if (pl.SLU.Istnieje()) {
    std::vector<TSchematObciazen> war;
    static_cast<void>(CzytajRekordy(pl.WAR, war));  // read only: a damaged file gives its whole records
    bool polowe = e_.BiezacySchemat.SilyPolowe != 0;
    for (const TSchematObciazen& s : war) polowe = polowe || s.SilyPolowe != 0;
    if (!polowe) (void)pl.SLU.Usun();  // a file that will not go is overwritten by the next import
  }
  std::vector<std::string> linie;
  const std::string folder = platform::GetCurrentFolder();
  OpenDialog.Title = "Pliki z siłami skupionymi";
  OpenDialog.Filter = "Pliki tekstowe|*.txt";
  OpenDialog.FilterIndex = 1;
  OpenDialog.InitialDir = folder;
  if (OpenDialog.Execute() && !CzytajPlikTekstowy(OpenDialog.FileName, linie))
    KomunikatEdytora(e_, "BŁĄD", "Błąd odczytu pliku", std::filesystem::path(OpenDialog.FileName).filename().string(), "OK");
  static_cast<void>(platform::SetCurrentFolder(folder));  // the folder restored; one gone meanwhile leaves the current one
  if (linie.size() > 1) {
    const std::int32_t przed = e_.Naglowek().LiczbaSchematow;
    bool ok = false, wezly = false;
    {
      TFormSilyTxt d(e_, linie, przemieszczenia);
      d.SetLeft(okno_.PozycjaOkna.X);
      d.SetTop(okno_.PozycjaOkna.Y);
      ok = d.ShowModal() == ui::mrOk;
      wezly = ok && d.PrzesunieteWezly();
      okno_.PozycjaOkna = {d.Left(), d.Top()};
    }
    // Nodes moved onto their forces are part of the model: written with it.
    if (wezly) {
      const std::string blad = ZapiszWezly(e_);
      if (!blad.empty()) KomunikatEdytora(e_, "BŁĄD", "Błąd zapisu pliku", blad, "OK");
      okno_.EdycjaGeometrii->PoZmianie(e_);
    }
    if (ok && e_.AktualnySchemat > 0) {
      // The field forces reach their file at once; the case with them.
      ob::ZapiszSchemat(e_);
      if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->PokazPrzyciski();
    }
    if (ok && e_.AktualnySchemat < 1)
      KomunikatEdytora(e_, "INFORMACJA",
                       "Liczba dodanych schematów: " + std::to_string(e_.Naglowek().LiczbaSchematow - przed), "", "OK");
  }
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void SilyZPlikuOkna::ZapiszSilyDoPliku(bool skupione) {
  if (e_.AktualnySchemat < 1) return;
  okno_.KoniecTrybuEdycji(false, false);
  std::string opis;
  {
    TFormOpis d;
    d.SetCaption("Opis pliku z siłami");
    d.Label1.SetVisible(false);
    d.EditOpis.SetTop(28);
    d.EditOpis.SetText(std::to_string(e_.AktualnySchemat) + "." + e_.BiezacySchemat.Nazwa.Tekst());
    const bool ok = okno_.PokazDialog(d) == ui::mrOk;
    if (!ok) {
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
    opis = d.EditOpis.Text();
  }
  const std::string folder = platform::GetCurrentFolder();
  OpenDialog.Title = "";
  OpenDialog.Filter = "Pliki tekstowe|*.txt";
  OpenDialog.FilterIndex = 1;
  OpenDialog.InitialDir = folder;
  const bool wybrany = OpenDialog.Execute();
  const std::string plik = wybrany ? ob::NazwaEksportuSil(OpenDialog.FileName) : "";
  static_cast<void>(platform::SetCurrentFolder(folder));  // the folder restored; one gone meanwhile leaves the current one
  if (!wybrany || (std::filesystem::exists(plik) &&
                   KomunikatEdytora(e_, "PYTANIE", "Taki plik istnieje", "Zmienić zawartość?", "Nie", "Tak"))) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  const std::vector<std::string> linie = ob::LinieEksportuSil(e_, opis, skupione);
  if (!ZapiszPlikTekstowy(plik, linie)) {
    KomunikatEdytora(e_, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(plik).filename().string(), "OK");
  } else {
    KomunikatEdytora(e_, "INFORMACJA", "Liczba zapisanych sił do pliku: " + std::to_string(linie.size() - 1), plik, "OK");
  }
  okno_.KoniecTrybuEdycji(true, true);
}

}  // namespace qd6::edytor
