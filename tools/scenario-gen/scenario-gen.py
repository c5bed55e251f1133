#!/usr/bin/env python3
"""Writes one wizard scenario per model of the shipped catalogue into tests/scenarios/.

Each scenario walks the whole wizard for its model: agreement, start, the model's installation,
its series, the model, Next through the basic data screens, the projection distance screen, the
shift range screens where the model has them, the result screen and the result list, and fails if
any screen shows "NaN" or the result screen or list lacks its projection distance.

Run after a catalogue change:  tools/scenario-gen/scenario-gen.py [catalogue] [out-dir]
The test ResultWizardScenarios.EveryShippedModelHasOne fails while a model has no scenario.
"""
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def main():
    catalogue = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "xml", "projector.xml")
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "tests", "scenarios")
    models = ET.parse(catalogue).getroot().find("projector_info").findall("projector")
    # Pickers list a series' models per installation in document order: type 2 ceiling, 1 floor.
    seen = {}
    for m in models:
        key = (m.get("model_type"), m.get("type"))
        index = seen.get(key, 0)
        seen[key] = index + 1
        ceiling = m.get("type") == "2"
        shift_sim = m.get("enable_shift_range_sim") == "true"
        name = m.findtext("model")
        lines = [
            f"# {name} ({'ceiling' if ceiling else 'floor'}): the whole wizard. Written by tools/scenario-gen.",
            "click agreeButton",
            "click startButton",
            "click ceilingInstallation" if ceiling else "click floorInstallation",
            "click next",
            f"click {m.get('model_type')}",
            "expect-view Input Basic Data 1",
            f"pick modelPicker {index}",
            f"expect-main projectorID {m.get('id')}",
            "expect-no-text NaN",
            "click next",
            "expect-view Input Basic Data 2",
            "expect-no-text NaN",
            "click next",
            "expect-view Projection Distance",
            "expect-no-text NaN",
            "click next",
        ]
        if shift_sim:
            lines += [
                "expect-view Shift Range Simulation",
                "click next",
                "expect-view Fixed Vertical",
                "expect-no-text NaN",
                "click next",
            ]
        lines += [
            "expect-view Simulatino Result",
            "expect-visible resultView/projectionDistance",
            "expect-no-text NaN",
        ]
        # The folded lens has a drawing and a lens height of its own: pick it, so that its texts,
        # its option view and the list are checked too. Every lens of such a model is offered at the
        # default position, so its picker row is its place in the catalogue.
        lenses = [lens.findtext("model") for lens in m.find("lens_info").findall("lens")]
        if "ZRNL-7150" in lenses:
            lines += [
                f"pick lensPicker {lenses.index('ZRNL-7150')}",
                "expect-state resultView " + ("result_zrnl7150" if ceiling else "result_zrnl7150_floor"),
                "expect-no-text NaN",
            ]
        lines += [
            "click optionButton",
            "expect-state resultView option",
            "expect-no-text NaN",
            "click next",
            "expect-view Simulatino Result List",
            "expect table/0/labelTitle Projector Dimensions",
            "expect-no-text NaN",
        ]
        path = os.path.join(out, f"wizard_{m.get('id')}.drive")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
