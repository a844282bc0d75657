/*
 * Connects the binary level file to the shared level reader and writer. FileSource and FileSink
 * translate their plain read and write calls into the binary forms, and carry the few points in
 * which this format has its own rules.
 */
#include "core/levels/LevelFormats.h"
#include "core/levels/LevelStream.h"

namespace {

constexpr int kFileVersion = 4;
constexpr int kFirstVersionWithSparks = 4;

class FileSource final : public LevelSource {
public:
    explicit FileSource(std::string_view bytes) : m_reader(bytes) {}

    int ReadInt() override { return m_reader.ReadInt32(); }
    bool ReadBool() override { return m_reader.ReadBool(); }
    float ReadFloat() override { return m_reader.ReadSingle(); }
    // Nothing is read here: the file stores no count, and each spawn spot has a full list.
    // WriteSpawnSpotWaveCount writes nothing for the same reason, so the two must change together.
    int ReadSpawnSpotWaveCount() override { return kWaveListLength; }
    bool HasStartingSparks(int version) const override { return version >= kFirstVersionWithSparks; }
    std::string Where() const override { return m_reader.Where(); }

private:
    BinaryReader m_reader;
};

class FileSink final : public LevelSink {
public:
    void WriteInt(int value) override { m_writer.WriteInt32(value); }
    void WriteBool(bool value) override { m_writer.WriteBool(value); }
    void WriteFloat(float value) override { m_writer.WriteSingle(value); }
    void WriteTileRotation(float degrees) override { WriteFloat(degrees); }
    void WriteSpawnSpotWaveCount(int /*count*/) override {}

    const std::string& bytes() const { return m_writer.bytes(); }

private:
    BinaryWriter m_writer;
};

}  // namespace

Zi2LevelDef ReadLevelFile(std::string_view bytes) {
    FileSource source{bytes};
    return ReadLevel(source);
}

std::string WriteLevelFile(const Zi2LevelDef& def) {
    FileSink sink;
    // The version goes first because ReadLevel takes the first int as the version.
    sink.WriteInt(kFileVersion);
    WriteLevel(def, sink);
    return sink.bytes();
}
