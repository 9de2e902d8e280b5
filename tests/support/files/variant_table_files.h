#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/game_database.h"
#include "support/files/scenario_folder_fixture.h"
#include "support/files/table_file_cases.h"

namespace vostrel::test {

// A table file with a variant file beside it ("newunits" and "varunits",
// "formation" and "varformations"), so that one set of tests serves both.
template <typename Record>
struct VariantTableFiles {
  std::string tableFile;    // with the first extension
  std::string variantFile;  // with the first extension
  bool (*write)();
  bool (*read)();
  std::function<std::vector<Record>&()> records;
  std::function<std::vector<Record>&()> variants;
  std::function<int16_t&()> variantFirstUse;
  // The bytes of a file of the current version holding `records`.
  std::function<std::vector<uint8_t>(std::vector<Record>)> fileBytes;
  // A record whose stored bytes differ from their neighbours, named `name`.
  std::function<Record(uint8_t seed, const std::string& name)> patterned;
};

class VariantTableFileTest : public ScenarioFolderTest {
protected:
  void resetKeepingFolder() {
    resetGameGlobals();
    folders().scenarioFolder = temp.path().string();
  }

  void removeFile(const std::string& name) const { std::filesystem::remove(temp.path() / name); }

  // Both lists written, read back into a fresh data set and written again
  // byte for byte; reading also clears the variant set's first word.
  template <typename Record>
  void expectRoundTrip(const VariantTableFiles<Record>& files) {
    files.records() = {files.patterned(3, "First"), files.patterned(90, "Second")};
    files.variants() = {files.patterned(170, "Variant")};
    const std::vector<Record> written = files.records();
    const std::vector<Record> writtenVariants = files.variants();
    ASSERT_TRUE(files.write());
    const std::vector<uint8_t> tableBytes = fileBytes(files.tableFile);
    const std::vector<uint8_t> variantBytes = fileBytes(files.variantFile);
    EXPECT_EQ(tableBytes, files.fileBytes(written));
    EXPECT_EQ(variantBytes, files.fileBytes(writtenVariants));

    resetKeepingFolder();
    files.variantFirstUse() = 7;
    ASSERT_TRUE(files.read());
    EXPECT_EQ(files.records(), written);
    EXPECT_EQ(files.variants(), writtenVariants);
    EXPECT_EQ(files.variantFirstUse(), 0);

    ASSERT_TRUE(files.write());
    EXPECT_EQ(fileBytes(files.tableFile), tableBytes);
    EXPECT_EQ(fileBytes(files.variantFile), variantBytes);
  }

  // Without variant records no variant file is written, and one left by an
  // earlier save stays as it was.
  template <typename Record>
  void expectNoVariantFileWithoutVariants(const VariantTableFiles<Record>& files) {
    files.records() = {files.patterned(5, "Alone")};
    ASSERT_TRUE(files.write());
    EXPECT_FALSE(std::filesystem::exists(temp.path() / files.variantFile));

    const std::vector<uint8_t> stale = files.fileBytes({files.patterned(9, "Stale")});
    writeFileBytes(files.variantFile, stale);
    ASSERT_TRUE(files.write());
    EXPECT_EQ(fileBytes(files.variantFile), stale);
  }

  // Each damaged pair of files fails the read and leaves both lists empty.
  template <typename Record>
  void expectDamagedFilesFail(const VariantTableFiles<Record>& files) {
    const std::vector<uint8_t> good = files.fileBytes({files.patterned(1, "Grenadier"), files.patterned(2, "Pioneer")});
    const std::vector<uint8_t> truncated(good.begin(), good.end() - 50);
    struct Damage {
      const char* name;
      std::optional<std::vector<uint8_t>> table;
      std::optional<std::vector<uint8_t>> variants;
    };
    const std::vector<Damage> damages = {
        {"no table file", std::nullopt, std::nullopt},
        {"count beyond the data", withCount(good, 3), std::nullopt},
        {"negative count", withCount(good, -1), std::nullopt},
        {"truncated record", truncated, std::nullopt},
        {"truncated header", std::vector<uint8_t>(good.begin(), good.begin() + 20), std::nullopt},
        {"text of 300 characters", withTextLength(good, "Pioneer", 300), std::nullopt},
        {"damaged variant file", good, truncated},
    };
    for (const Damage& damage : damages) {
      SCOPED_TRACE(damage.name);
      resetKeepingFolder();
      removeFile(files.tableFile);
      removeFile(files.variantFile);
      if (damage.table) writeFileBytes(files.tableFile, *damage.table);
      if (damage.variants) writeFileBytes(files.variantFile, *damage.variants);
      files.records() = {files.patterned(7, "Previous")};
      files.variants() = {files.patterned(8, "Previous variant")};

      EXPECT_FALSE(files.read());
      EXPECT_TRUE(files.records().empty());
      EXPECT_TRUE(files.variants().empty());
    }
  }
};

}  // namespace vostrel::test
