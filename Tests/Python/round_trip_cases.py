"""Assets of every kind the editor saves, built from a seed with random values of every property kind,
and what their packages hold. Imported by the editors of the round-trip test: the first one builds and
saves the cases, the second one loads them."""
import json
import math
import os
import random
import struct

import editor_host
import unreal

ROOT = "/Game/RoundTrip"
# Objects no file holds once the cases are saved: assets deleted after their save. References to
# them come back as None; so do references to transient objects.
LOST = ROOT + "/Lost/"
# An asset the cases refer to before it is saved, once they are all saved: references to it come back.
SAVED_LATER = ROOT + "/Later/M_SavedLater"
TRANSIENT = "/Engine/Transient."

assets = unreal.EditorAssetLibrary
structs = unreal.PythonStructLib
tables = unreal.PythonDataTableLib
enums = unreal.PythonEnumLib

# Spellings that differ only in case, so that names made by one case meet those made by another.
NAMES = ["Crate", "crate", "CRATE", "Wood Box", "wood box", "Ärger", "ärger", "Lid_1", "LID_1", "Row", "row", "Ω", "ω"]
TEXT_PIECES = [" ", "  ", "\t", "\n", "\r\n", '"', "'", ",", ";", "\\", "()", "=", "a", "Z", "0", "é", "Grüße", "✓", "日本", "😀", "None", "NSLOCTEXT("]


def lost(path):
    return isinstance(path, str) and (path.startswith(LOST) or path.startswith(TRANSIENT))


# ---------------------------------------------------------------------------------------------
# Random values

def float32(value):
    return struct.unpack("<f", struct.pack("<f", value))[0]


FLOAT_LIMITS = [0.0, -0.0, 1e-45, -1e-45, 1.1754943508222875e-38, 3.4028234663852886e38, -3.4028234663852886e38,
                math.inf, -math.inf, math.nan, 0.1, 1e-07, 0.123456789, -2.5]
DOUBLE_LIMITS = [0.0, -0.0, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, -1.7976931348623157e308,
                 math.inf, -math.inf, math.nan, 0.1, 1e-300, 0.123456789012345678, 1.0 / 3.0]


def random_float(rng):
    if rng.random() < 0.5:
        return float32(rng.choice(FLOAT_LIMITS))
    return struct.unpack("<f", rng.randbytes(4))[0]


def random_double(rng):
    if rng.random() < 0.5:
        return rng.choice(DOUBLE_LIMITS)
    return struct.unpack("<d", rng.randbytes(8))[0]


def random_int(rng, bits, signed=True):
    low, high = (-(1 << (bits - 1)), (1 << (bits - 1)) - 1) if signed else (0, (1 << bits) - 1)
    return rng.choice([low, high, 0, -1 if signed else 1, rng.randint(low, high)])


def random_text(rng):
    if rng.random() < 0.03:
        return "".join(rng.choice(TEXT_PIECES) for _ in range(2000))
    return "".join(rng.choice(TEXT_PIECES) for _ in range(rng.randint(0, 8)))


def random_name(rng):
    return rng.choice(NAMES)


def distinct(rng, make, count):
    """Up to count values of make, no two equal when case is ignored (as name and string keys compare)."""
    values, seen = [], set()
    for _ in range(count):
        value = make(rng)
        key = value.lower() if isinstance(value, str) else value
        if key not in seen:
            seen.add(key)
            values.append(value)
    return values


def container_size(rng):
    return rng.choice([0, 1, 2, 3, 5, rng.randint(100, 300)]) if rng.random() < 0.1 else rng.randint(0, 4)


# ---------------------------------------------------------------------------------------------
# The text a cell write takes, per kind of member: the value as the property system reads it, bare
# for a cell of one value and delimited inside a container.

def quoted(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")
    return '"' + escaped + '"'


def number_text(value):
    return repr(value) if isinstance(value, float) else str(value)


class Kind:
    """A kind of struct member: its pin category, how to make a value and how to write it."""

    def __init__(self, category, make, text, delimited=None, hashable=True, sub_object=None):
        self.category, self.make, self.text = category, make, text
        self.delimited = delimited or text
        self.hashable, self.sub_object = hashable, sub_object


class References:
    """Objects for object members to refer to: saved, saved after the cases, transient and deleted."""

    def __init__(self):
        self.saved = [self._material(f"{ROOT}/Refs/M_Saved{index}") for index in range(2)]
        for material in self.saved:
            assert assets.save_loaded_asset(material)
        self.saved_later = self._material(SAVED_LATER)
        self.transient = unreal.new_object(unreal.Material, name="M_RoundTripScratch")
        self.deleted = self._material(LOST + "M_Deleted")
        assert assets.save_loaded_asset(self.deleted)
        assert assets.delete_asset(LOST + "M_Deleted")
        self.deleted_path = LOST + "M_Deleted.M_Deleted"
        self.enum = unreal.new_object(unreal.UserDefinedEnum, unreal.new_object(unreal.Package, name=f"{ROOT}/Refs/E_Shared"), "E_Shared")
        enums.set_enum_items(self.enum, ["One", "Two", "Three"])
        assert assets.save_loaded_asset(self.enum)
        self.textures = []

    @staticmethod
    def _material(path):
        return unreal.new_object(unreal.Material, unreal.new_object(unreal.Package, name=path), path.rsplit("/", 1)[1])

    def pick(self, rng):
        """A material, or None; saved ones most often."""
        return rng.choice([None, self.saved_later, self.transient] + self.saved * 3)

    def pick_path(self, rng):
        """The path of a material, a deleted one among them, or "None"."""
        if rng.random() < 0.1:
            return self.deleted_path
        chosen = self.pick(rng)
        return chosen.get_path_name() if chosen else "None"


def member_kinds(references):
    enumerators = ["NewEnumerator0", "NewEnumerator1", "NewEnumerator2"]
    text_kind = Kind("text", random_text, lambda v: v, lambda v: "INVTEXT(" + quoted(v) + ")", hashable=False)
    return {
        "bool": Kind("bool", lambda r: r.random() < 0.5, lambda v: "True" if v else "False", hashable=False),
        "byte": Kind("byte", lambda r: random_int(r, 8, False), number_text),
        "int": Kind("int", lambda r: random_int(r, 32), number_text),
        "int64": Kind("int64", lambda r: random_int(r, 64), number_text),
        "float": Kind("float", random_float, number_text),
        "double": Kind("double", random_double, number_text),
        "name": Kind("name", random_name, lambda v: v, quoted),
        "string": Kind("string", random_text, lambda v: v, quoted),
        "text": text_kind,
        "enum": Kind("byte", lambda r: r.choice(enumerators), lambda v: v, sub_object=references.enum),
        "vector": Kind("struct", lambda r: tuple(random_double(r) for _ in range(3)),
                       lambda v: "(X={},Y={},Z={})".format(*map(repr, v)), hashable=False,
                       sub_object=unreal.load_object(None, "/Script/CoreUObject.Vector")),
        "object": Kind("object", references.pick_path, lambda v: v, hashable=False, sub_object=unreal.Material.static_class()),
    }


CONTAINERS = ["single", "array", "set", "map"]


class Member:
    def __init__(self, rng, kinds, name):
        self.name = name
        self.container = rng.choice(CONTAINERS)
        hashable = [key for key, kind in kinds.items() if kind.hashable]
        self.kind = kinds[rng.choice(hashable if self.container in ("set", "map") else list(kinds))]
        self.value_kind = kinds[rng.choice(list(kinds))] if self.container == "map" else None

    def add_to(self, struct_):
        kind = self.kind
        if self.container == "map":
            value = self.value_kind
            return structs.add_directory_variable(struct_, kind.category, "", kind.sub_object, value.category, "", value.sub_object, False, self.name)
        return structs.add_variable(struct_, kind.category, "", kind.sub_object, CONTAINERS.index(self.container), False, self.name)

    def random_cell(self, rng):
        """The text of a random value for a cell of this member."""
        kind = self.kind
        if self.container == "single":
            return kind.text(kind.make(rng))
        if self.container == "array":
            return "(" + ",".join(kind.delimited(kind.make(rng)) for _ in range(container_size(rng))) + ")"
        keys = distinct(rng, kind.make, container_size(rng))
        if self.container == "set":
            return "(" + ",".join(kind.delimited(key) for key in keys) + ")"
        value = self.value_kind
        return "(" + ",".join("(" + kind.delimited(key) + "," + value.delimited(value.make(rng)) + ")" for key in keys) + ")"


# ---------------------------------------------------------------------------------------------
# The cases: each builds and saves its assets and returns the packages it saved.

def new_package_object(cls, path):
    return unreal.new_object(cls, unreal.new_object(unreal.Package, name=path), path.rsplit("/", 1)[1])


def build_table(rng, path, references, kinds):
    """A user struct of random members and a table of random rows made of it."""
    struct_ = new_package_object(unreal.UserDefinedStruct, path + "_S")
    members = [Member(rng, kinds, name) for name in distinct(rng, random_name, rng.randint(1, 6))]
    for member in members:
        assert member.add_to(struct_), member.name
    table = new_package_object(unreal.DataTable, path + "_DT")
    table.set_editor_property("row_struct", struct_)
    row_count = rng.randint(100, 200) if rng.random() < 0.05 else rng.randint(0, 6)
    for row in distinct(rng, lambda r: random_name(r) + ("" if r.random() < 0.5 else str(r.randint(0, 999))), row_count):
        assert tables.add_row(table, row), row
        for member in members:
            text = member.random_cell(rng)
            written = tables.set_property_by_string(table, row, member.name, text)
            assert written or references.deleted_path in text, (row, member.name, text)
    # Either may be saved first: the table names its struct by path whether or not it is saved yet.
    for asset in rng.choice([[struct_, table], [table, struct_]]):
        assert assets.save_loaded_asset(asset)
    return [path + "_S", path + "_DT"]


def build_enum(rng, path, references, kinds):
    enum = new_package_object(unreal.UserDefinedEnum, path)
    enums.set_enum_items(enum, [random_text(rng) or "x" for _ in range(rng.randint(1, 6))])
    count = enums.get_enum_len(enum)
    for _ in range(rng.randint(0, 3)):
        enums.move_enum_item(enum, rng.randrange(count), rng.randrange(count))
    for index in range(count):
        if rng.random() < 0.5:
            enums.set_description_by_index(enum, index, random_text(rng))
    enums.set_bitflags_type(enum, rng.random() < 0.5)
    assert assets.save_loaded_asset(enum)
    return [path]


def random_parameter_name(rng):
    return random_name(rng).replace(" ", "_")


def add_random_expressions(rng, create):
    """Constants, colours, parameters of names that differ only in case, and comments, each made by
    create(expression class, x, y)."""
    for index in range(rng.randint(0, 6)):
        choice = rng.randrange(4)
        if choice == 0:
            create(unreal.MaterialExpressionConstant, rng.randint(-2**31, 2**31 - 1), index * 100).set_editor_property("r", random_float(rng))
        elif choice == 1:
            colour = unreal.LinearColor(*(random_float(rng) for _ in range(4)))
            create(unreal.MaterialExpressionConstant3Vector, 0, index * 100).set_editor_property("constant", colour)
        elif choice == 2:
            switch = create(rng.choice([unreal.MaterialExpressionStaticSwitchParameter, unreal.MaterialExpressionStaticBoolParameter]), 0, index * 100)
            switch.set_editor_property("parameter_name", random_parameter_name(rng))
            switch.set_editor_property("default_value", rng.random() < 0.5)
        else:
            comment = create(unreal.MaterialExpressionComment, 0, index * 100)
            comment.set_editor_property("text", random_text(rng))
            comment.set_editor_property("comment_color", unreal.LinearColor(*(random_float(rng) for _ in range(4))))


def build_material(rng, path, references, kinds):
    material = new_package_object(unreal.Material, path)
    material.set_editor_property("two_sided", rng.random() < 0.5)
    add_random_expressions(rng, lambda cls, x, y: unreal.MaterialEditingLibrary.create_material_expression(material, cls, x, y))
    assert assets.save_loaded_asset(material)
    return [path]


def build_function(rng, path, references, kinds):
    function = new_package_object(unreal.MaterialFunction, path)
    function.set_editor_property("description", random_text(rng))
    function.set_editor_property("expose_to_library", rng.random() < 0.5)
    add_random_expressions(rng, lambda cls, x, y: unreal.MaterialEditingLibrary.create_material_expression_in_function(function, cls, x, y))
    assert assets.save_loaded_asset(function)
    return [path]


def build_instance(rng, path, references, kinds):
    instance = new_package_object(unreal.MaterialInstanceConstant, path)
    instance.set_editor_property("parent", references.pick(rng))
    assert assets.save_loaded_asset(instance)
    return [path]


def build_texture(rng, path, references, kinds):
    width, height = rng.randint(1, 24), rng.randint(1, 24)
    colours = [unreal.Color(r=rng.randrange(256), g=rng.randrange(256), b=rng.randrange(256), a=rng.randrange(256)) for _ in range(width * height)]
    folder = os.path.join(editor_host.project_dir(), "Saved", "RoundTrip")
    os.makedirs(folder, exist_ok=True)
    picture = os.path.join(folder, path.rsplit("/", 1)[1] + ".png")
    with open(picture, "wb") as file:
        file.write(bytes(unreal.PythonTextureLib.png_compress_image_array(width, height, colours)))
    task = unreal.AssetImportTask()
    task.set_editor_property("filename", picture)
    task.set_editor_property("destination_path", path.rsplit("/", 1)[0])
    task.set_editor_property("automated", True)
    unreal.AssetToolsHelpers.get_asset_tools().import_asset_tasks([task])
    [texture] = task.get_objects()
    texture.set_editor_property("srgb", rng.random() < 0.5)
    texture.set_editor_property("compression_none", rng.random() < 0.5)
    texture.set_editor_property("filter", rng.choice(list(unreal.TextureFilter)))
    texture.set_editor_property("address_x", rng.choice(list(unreal.TextureAddress)))
    assert assets.save_loaded_asset(texture)
    return [texture.get_path_name().split(".")[0]]


def build_mesh(rng, path, references, kinds):
    component = unreal.new_object(unreal.ProceduralMeshComponent)
    for section in range(rng.randint(1, 4)):
        corners = [unreal.Vector(*(float32(rng.uniform(-1e6, 1e6)) for _ in range(3))) for _ in range(3)]
        component.create_mesh_section(section, corners, [0, 1, 2], [], [], True)
        component.set_material(section, references.pick(rng))
    assert unreal.PythonMeshLib.convert_procedural_mesh_to_static_mesh(component, path) is not None
    assert assets.save_asset(path)
    return [path]


def build_map(rng, path, references, kinds):
    assert unreal.EditorLevelLibrary.new_level(path)
    lib = unreal.PythonBPLib
    cube = unreal.load_object(None, "/Engine/BasicShapes/Cube.Cube")
    for _ in range(rng.randint(0, 4)):
        location = unreal.Vector(*(float32(rng.uniform(-1e5, 1e5)) for _ in range(3)))
        if rng.random() < 0.5:
            actor = lib.spawn_actor_from_object(cube, location, unreal.Rotator(yaw=random_float(rng)))
            actor.get_root_component().set_editor_property("relative_scale3d", unreal.Vector(random_double(rng), 1, 1))
        else:
            actor = lib.spawn_actor_from_class(unreal.PointLight, location)
            actor.get_editor_property("light_component").set_editor_property("intensity", random_float(rng))
        actor.set_actor_label(random_text(rng) or "Unnamed")
        actor.set_folder_path(random_name(rng))
    if rng.random() < 0.3:
        landscape = unreal.PythonLandscapeLib.create_landscape(unreal.Transform(), 7, 1, 1, 1)
        heights = unreal.PythonLandscapeLib.get_heightmap_data(landscape)
        assert unreal.PythonLandscapeLib.set_heightmap_data(landscape, [rng.randrange(65536) for _ in heights])
    assert unreal.EditorLevelLibrary.save_current_level()
    return [path]


BUILDERS = [("table", build_table), ("enum", build_enum), ("material", build_material), ("function", build_function),
            ("instance", build_instance), ("texture", build_texture), ("mesh", build_mesh), ("map", build_map)]


def case_path(index, kind):
    return f"{ROOT}/C{index:05d}_{kind}"


# ---------------------------------------------------------------------------------------------
# What a package holds, in a form JSON keeps exactly: floats as their hexadecimal form (any NaN as
# "nan"), references to objects no file holds as None when they are to be read back.

def plain(value, forget_lost):
    if isinstance(value, float):
        return "nan" if math.isnan(value) else value.hex()
    if isinstance(value, dict):
        return {key: plain(item, forget_lost) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [plain(item, forget_lost) for item in value]
    if forget_lost and lost(value):
        return None
    return value


def lost_references(value):
    if isinstance(value, dict):
        return {path for item in value.values() for path in lost_references(item)}
    if isinstance(value, (list, tuple)):
        return {path for item in value for path in lost_references(item)}
    return {value} if lost(value) else set()


def build(seed, count, out_path):
    """Builds and saves count cases from the seed; writes each case's kind, packages, what they must
    hold after a load, and the references the save could not keep."""
    rng = random.Random(seed)
    references = References()
    kinds = member_kinds(references)
    cases = []
    for index in range(count):
        kind, builder = BUILDERS[index % len(BUILDERS)]
        packages = builder(rng, case_path(index, kind), references, kinds)
        contents = {package: editor_host.saved_contents(package) for package in packages}
        cases.append({"kind": kind, "packages": packages, "expected": plain(contents, True), "lost": sorted(lost_references(contents))})
    assert assets.save_loaded_asset(references.saved_later)
    with open(out_path, "w") as file:
        json.dump(cases, file)


def load(cases_path, out_path):
    """Loads the packages of every case and writes what they hold."""
    with open(cases_path) as file:
        cases = json.load(file)
    loaded = []
    for case in cases:
        contents = {}
        for package in case["packages"]:
            if case["kind"] == "map":
                assert unreal.EditorLevelLibrary.load_level(package), package
            else:
                assert assets.load_asset(package) is not None, package
            contents[package] = plain(editor_host.saved_contents(package), False)
        loaded.append(contents)
    with open(out_path, "w") as file:
        json.dump(loaded, file)
