/*
 * Builds the game's catalogues, level definitions and settings from authored JSON records. The
 * Load functions at the end open a resource and pass its reader to a Read function, which maps the
 * fields one by one onto a plain struct. Lists keyed by an enumeration also go through a check
 * that each value has exactly one record. A missing field, wrong kind or unknown name throws from
 * the reader and ends that load, so no half-filled record is returned. Number ranges and the
 * resource names held in text fields are taken as written.
 */
#include "core/catalogues.h"

#include <string>

#include "core/the_upgrade_manager.h"
#include "core/the_weapon_manager.h"

namespace {

// Every value of E appears exactly once among the records of list `key`.
template <NamedEnum E, class Record, class GetKey>
void RequireOnePerKey(const DataReader& file, const char* key, const std::vector<Record>& records,
                      GetKey getKey) {
  // Counts records by the number of their key, so E's values must run from 0 to EnumCount minus 1
  // without gaps.
  std::vector<int> seen(EnumCount<E>(), 0);
  for (const Record& record : records)
    ++seen[static_cast<int>(getKey(record))];
  // Walks the values in enumeration order and stops at the first bad one. With three values and
  // records for 0, 0 and 2, the counts are 2, 0, 1: value 0 is reported as a duplicate, and the
  // missing value 1 shows up only once that is mended.
  for (int i = 0; i < EnumCount<E>(); ++i) {
    const std::string name(ToString(static_cast<E>(i)));
    if (seen[i] == 0) file.Fail(key, "no record for " + name);
    if (seen[i] > 1) file.Fail(key, "more than one record for " + name);
  }
}

// Converts the items in file order. An empty list is accepted and gives an empty vector, and
// nothing is asked about repeats; callers that need one record per key use ReadCatalogueList.
template <class Record, class ReadOne>
std::vector<Record> ReadList(const DataReader& file, const char* key, ReadOne readOne) {
  std::vector<Record> records;
  for (const DataReader& item : file.List(key))
    records.push_back(readOne(item));
  return records;
}

// A catalogue list: one record for every value of E, found by `getKey`.
template <NamedEnum E, class Record, class ReadOne, class GetKey>
std::vector<Record> ReadCatalogueList(const DataReader& file, const char* key, ReadOne readOne,
                                      GetKey getKey) {
  std::vector<Record> records = ReadList<Record>(file, key, readOne);
  // Runs after the whole list is read, so a faulty field in a record is reported before a missing
  // or doubled record.
  RequireOnePerKey<E>(file, key, records, getKey);
  return records;
}

// Enumerations are written in the file by name, not by number, so reordering their values leaves
// the data valid while renaming one breaks it.
WeData ReadWeData(const DataReader& r) {
  WeData d;
  d.eWeapon = r.Enum<TheEnumManager::WEAPON>("eWeapon");
  d.eLevel = r.Enum<TheEnumManager::ITEM_LEVEL>("eLevel");
  d.bUnlocked = r.Bool("bUnlocked");
  d.bEquiped = r.Bool("bEquiped");
  d.iCurrentAmmo = r.Int("iCurrentAmmo");
  d.bIsDefaultGun = r.Bool("bIsDefaultGun");
  return d;
}

DeData ReadDeData(const DataReader& r) {
  DeData d;
  d.eDefense = r.Enum<TheEnumManager::DEFENSE>("eDefense");
  d.eLevel = r.Enum<TheEnumManager::ITEM_LEVEL>("eLevel");
  d.bDefault = r.Bool("bDefault");
  d.bUnlocked = r.Bool("bUnlocked");
  d.bEquiped = r.Bool("bEquiped");
  return d;
}

GunData ReadGun(const DataReader& r) {
  GunData g;
  // The nested object gets its own reader, so a fault inside it is reported with the full path,
  // such as "LIST_WEAPON[3].ORIGINAL_DATA.eLevel".
  g.ORIGINAL_DATA = ReadWeData(r.Object("ORIGINAL_DATA"));
  g.strNAME = r.Text("strNAME");
  g.objPrefabHand = r.Text("objPrefabHand");
  g.sprIcon = r.Text("sprIcon");
  g.sprIcon_gray = r.Text("sprIcon_gray");
  g.spriteOfWeaponShell = r.Text("spriteOfWeaponShell");
  g.sprBullet = r.Text("sprBullet");
  g.vScaleOfBullet = r.Vector("vScaleOfBullet");
  g.fRangeOfBullet = r.Float("fRangeOfBullet");
  g.fTimeloadOrBullet = r.Float("fTimeloadOrBullet");
  // Needs exactly one damage per item level; a change of kItemLevelCount makes every gun record
  // fail until its table is changed to match.
  g.LIST_DAMAGE = r.IntTable<kItemLevelCount>("LIST_DAMAGE");
  g.iBulletInEachGroup = r.Int("iBulletInEachGroup");
  g.iMaxAmmo = r.Int("iMaxAmmo");
  g.iAmmoToBuy = r.Int("iAmmoToBuy");
  g.iAmmoInMagazine = r.Int("iAmmoInMagazine");
  g.iPriceToBuyAmmo = r.Int("iPriceToBuyAmmo");
  g.bIsOnlyCoinUnlock = r.Bool("bIsOnlyCoinUnlock");
  g.iLevelToUnlock = r.Int("iLevelToUnlock");
  g.iPriceToUnlock = r.Int("iPriceToUnlock");
  // One entry fewer than the damages, as prices belong to the steps between levels: 7 levels have
  // 6 steps.
  g.LIST_UPGRADE_PRICE = r.IntTable<kItemLevelCount - 1>("LIST_UPGRADE_PRICE");
  return g;
}

// The key that tells defences apart, eDefense, sits in the nested ORIGINAL_DATA, where
// ReadDefenses looks for it.
DefenseData ReadDefense(const DataReader& r) {
  DefenseData d;
  d.ORIGINAL_DATA = ReadDeData(r.Object("ORIGINAL_DATA"));
  d.strName = r.Text("strName");
  d.bjPrefab = r.Text("bjPrefab");
  d.sprIcon = r.Text("sprIcon");
  d.iBaseDefense = r.Int("iBaseDefense");
  d.bIsOnlyCoinUnlock = r.Bool("bIsOnlyCoinUnlock");
  d.iLevelToUnlock = r.Int("iLevelToUnlock");
  d.iPriteToUnlock = r.Int("iPriteToUnlock");
  return d;
}

SupportData ReadSupport(const DataReader& r) {
  SupportData s;
  // Kept as a named reader because both nested fields are read from it; it shares the parsed tree
  // with r.
  const DataReader original = r.Object("ORIGINAL_DATA");
  s.ORIGINAL_DATA._support = original.Enum<TheEnumManager::SUPPORT>("_support");
  s.ORIGINAL_DATA.iCurrentValue = original.Int("iCurrentValue");
  s.strName = r.Text("strName");
  s.strContent = r.Text("strContent");
  s.iPrice = r.Int("iPrice");
  s.sprIcon = r.Text("sprIcon");
  s.iMaxValue = r.Int("iMaxValue");
  s.fEffectTime = r.Float("fEffectTime");
  s.fRange = r.Float("fRange");
  s.iDamage = r.Int("iDamage");
  return s;
}

UpgradeData ReadUpgrade(const DataReader& r) {
  UpgradeData u;
  const DataReader original = r.Object("ORIGINAL_DATA");
  u.ORIGINAL_DATA.eUpgrade = original.Enum<TheEnumManager::KIND_OF_UPGRADE>("eUpgrade");
  u.ORIGINAL_DATA.bEquiped = original.Bool("bEquiped");
  // Copies the authored state as the starting value of m_Data, so it has to follow the two reads
  // above; placed earlier, it would copy a record not yet filled.
  u.m_Data = u.ORIGINAL_DATA;
  u.iStar = r.Int("iStar");
  u.strName = r.Text("strName");
  u.strContent = r.Text("strContent");
  u.sprIcon = r.Text("sprIcon");
  u.sprIcon_gray = r.Text("sprIcon_gray");
  return u;
}

// Here eZombie lies in the record itself, not in a nested object as with guns and defences.
ZombieData ReadZombie(const DataReader& r) {
  ZombieData z;
  z.strName = r.Text("strName");
  z.eZombie = r.Enum<TheEnumManager::ZOMBIE>("eZombie");
  z.bIsFlying = r.Bool("bIsFlying");
  z.objPrefab = r.Text("objPrefab");
  z.bIsBoss = r.Bool("bIsBoss");
  z.bCanShot = r.Bool("bCanShot");
  z.iHpBase = r.Int("iHpBase");
  z.fSpeed = r.Float("fSpeed");
  z.fDamage = r.Float("fDamage");
  z.fReloadAttackTime = r.Float("fReloadAttackTime");
  return z;
}

RewardData ReadReward(const DataReader& r) {
  RewardData d;
  d.eReward = r.Enum<TheEnumManager::REWARD>("eReward");
  d.sprIcon = r.Text("sprIcon");
  d.iValue = r.Int("iValue");
  d.strContent = r.Text("strContent");
  return d;
}

// Describes one kind of zombie within a level. The hat, weapon and shield names are required even
// where the matching percentage is 0, since every field read here must be present.
LevelData::Zombie ReadLevelZombie(const DataReader& r) {
  LevelData::Zombie z;
  z.ZOMBIE = r.Enum<TheEnumManager::ZOMBIE>("ZOMBIE");
  z.eHat = r.Enum<TheEnumManager::HAT_OF_ZOMBIE>("eHat");
  z.fPercent_HasHat = r.Float("fPercent_HasHat");
  z.eWeapon = r.Enum<TheEnumManager::WEAPON_OF_ZOMBIE>("eWeapon");
  z.fPercent_HasWeapon = r.Float("fPercent_HasWeapon");
  z.eShield = r.Enum<TheEnumManager::SHIELD_OF_ZOMBIE>("eShield");
  z.fPercent_HasShield = r.Float("fPercent_HasShield");
  return z;
}

}  // namespace

std::vector<GunData> ReadGuns(const DataReader& file) {
  // The lambda hands the uniqueness check its key. Adding a value to WEAPON therefore requires a
  // new record in the guns file, or the load stops with "no record for" that name.
  return ReadCatalogueList<TheEnumManager::WEAPON, GunData>(
      file, "LIST_WEAPON", ReadGun, [](const GunData& g) { return g.ORIGINAL_DATA.eWeapon; });
}

std::vector<DefenseData> ReadDefenses(const DataReader& file) {
  return ReadCatalogueList<TheEnumManager::DEFENSE, DefenseData>(
      file, "LIST_DEFENSE", ReadDefense,
      [](const DefenseData& d) { return d.ORIGINAL_DATA.eDefense; });
}

std::vector<SupportData> ReadSupports(const DataReader& file) {
  // The same check on _support, again taken from the nested ORIGINAL_DATA.
  return ReadCatalogueList<TheEnumManager::SUPPORT, SupportData>(
      file, "LIST_SUPPORT", ReadSupport,
      [](const SupportData& s) { return s.ORIGINAL_DATA._support; });
}

std::vector<UpgradeData> ReadUpgrades(const DataReader& file) {
  // Reads the key from ORIGINAL_DATA rather than from its copy in m_Data; both hold the same value
  // at this point.
  return ReadCatalogueList<TheEnumManager::KIND_OF_UPGRADE, UpgradeData>(
      file, "LIST_UPGRADE_IN_GAME", ReadUpgrade,
      [](const UpgradeData& u) { return u.ORIGINAL_DATA.eUpgrade; });
}

std::vector<ZombieData> ReadZombies(const DataReader& file) {
  return ReadCatalogueList<TheEnumManager::ZOMBIE, ZombieData>(
      file, "LIST_ZOMBIE", ReadZombie, [](const ZombieData& z) { return z.eZombie; });
}

std::vector<RewardData> ReadRewards(const DataReader& file) {
  return ReadCatalogueList<TheEnumManager::REWARD, RewardData>(
      file, "LIST_REWARD", ReadReward, [](const RewardData& r) { return r.eReward; });
}

PriceUnitConfig ReadPriceUnitConfig(const DataReader& file) {
  // The file's top object is itself the record, so there is no list to check.
  return PriceUnitConfig{file.Float("fUnitPriceGem_Defense")};
}

// A flat record read straight from the file's top object. An unused text still has to be there,
// but may be written as "".
InfoGame ReadInfoGame(const DataReader& r) {
  InfoGame info;
  info.NAME_GAME = r.Text("NAME_GAME");
  info.strBundleId = r.Text("strBundleId");
  info.strLinkMoreGame = r.Text("strLinkMoreGame");
  info.strFacebook = r.Text("strFacebook");
  info.sprLogoPNG = r.Text("sprLogoPNG");
  info.strAddress = r.Text("strAddress");
  info.strEmailReport = r.Text("strEmailReport");
  info.strNetA_IdPublisher = r.Text("strNetA_IdPublisher");
  info.strNetA_Id_Banner = r.Text("strNetA_Id_Banner");
  info.strNetA_Id_Interstitital = r.Text("strNetA_Id_Interstitital");
  info.strNetA_Id_VideoReward = r.Text("strNetA_Id_VideoReward");
  info.strTestDevicesId = r.Text("strTestDevicesId");
  info.strNetB_Android = r.Text("strNetB_Android");
  info.bShowNetAAds = r.Bool("bShowNetAAds");
  info.bShowNetBAds = r.Bool("bShowNetBAds");
  info.bTestAdsNetA = r.Bool("bTestAdsNetA");
  return info;
}

LevelData ReadLevelData(const DataReader& r) {
  LevelData level;
  level.sprBackgroundFrame = r.Text("sprBackgroundFrame");
  level.sprBackground = r.Text("sprBackground");
  level.iTotalWave = r.Int("iTotalWave");
  level.prefabBoss = r.Text("prefabBoss");
  // Uses the plain list reader, not the catalogue one: a level names only the kinds it wants and
  // may name one more than once, say with different equipment.
  level.LIST_ZOMBIE_IN_LEVEL =
      ReadList<LevelData::Zombie>(r, "LIST_ZOMBIE_IN_LEVEL", ReadLevelZombie);
  // Read as a float in spite of its prefix, so both 1 and 0.5 are accepted.
  level.iConfigSpecialStatus = r.Float("iConfigSpecialStatus");
  return level;
}

void LoadWeaponCatalogue(TheWeaponManager& manager, const engine::Resources& resources) {
  // The reader and its JSON tree last only for this statement; the records own copies of their
  // values. The old list is replaced only after the new one has been read and checked in full.
  manager.LIST_WEAPON = ReadGuns(DataReader::Load(resources, "data/guns"));
  manager.LIST_DEFENSE = ReadDefenses(DataReader::Load(resources, "data/defenses"));
  manager.LIST_SUPPORT = ReadSupports(DataReader::Load(resources, "data/supports"));
  // The equipped list holds pointers into LIST_WEAPON, whose elements were just replaced, so the
  // old pointers must not be used again. It is left empty, and the equipped guns have to be
  // entered anew after this call.
  manager.LIST_EQUIPED_WEAPON.clear();
}

void LoadUpgradeCatalogue(TheUpgradeManager& manager, const engine::Resources& resources) {
  // Replaces only this list; the manager's other members are left as they were.
  manager.LIST_UPGRADE_IN_GAME = ReadUpgrades(DataReader::Load(resources, "data/upgrades"));
}

std::vector<ZombieData> LoadZombies(const engine::Resources& resources) {
  return ReadZombies(DataReader::Load(resources, "data/zombies"));
}

std::vector<RewardData> LoadRewards(const engine::Resources& resources) {
  return ReadRewards(DataReader::Load(resources, "data/rewards"));
}

PriceUnitConfig LoadPriceUnitConfig(const engine::Resources& resources) {
  return ReadPriceUnitConfig(DataReader::Load(resources, "data/price_unit_config"));
}

InfoGame LoadInfoGame(const engine::Resources& resources) {
  return ReadInfoGame(DataReader::Load(resources, "data/info_game"));
}

LevelData LoadLevelData(const engine::Resources& resources, std::string_view path) {
  // The caller chooses the level's file by a resource path without ".json", the form used for the
  // fixed paths above.
  return ReadLevelData(DataReader::Load(resources, path));
}
