"""Delayed Python calls on the editor's timer and captured log lines through unreal.PythonTestLib."""
import math

import pytest

import __main__
import editor_host
import unreal

if not hasattr(unreal, "PythonTestLib"):
    pytest.skip("unreal.PythonTestLib is not exposed to Python", allow_module_level=True)

lib = unreal.PythonTestLib


@pytest.fixture
def calls():
    """What the delayed commands did, as (name, virtual time); no delayed call held before or after."""
    lib.cancel_delay_call()
    __main__.kx_calls = []
    yield __main__.kx_calls
    lib.cancel_delay_call()


def record(name):
    """A command that notes its name and the time it ran at."""
    return f"import editor_host; kx_calls.append(({name!r}, editor_host.now()))"


def names(calls):
    return [name for name, _ in calls]


def plugin_lines(log):
    return [(verbosity, text) for category, verbosity, text in log.all() if category == "VadadiDO"]


@pytest.mark.parametrize("delay, shown", [(-1.0, -1), (-2.5, -2), (-0.5, 0), (math.nan, 0), (-1e20, -2147483648)])
def test_a_negative_delay_warns_with_its_whole_seconds_and_runs_nothing(calls, log, delay, shown):
    assert lib.delay_call(record("cmd"), delay, record("finished"), 2) == unreal.Guid()
    editor_host.advance_time(3.0)
    assert calls == []
    assert plugin_lines(log) == [("Warning", f"DelaySeconds should > 0, current: {shown}")]


def test_a_zero_delay_runs_the_command_before_returning_and_never_the_finished_command(calls, log):
    assert lib.delay_call("print('ran at once')\n" + record("cmd"), 0.0, record("finished"), 3) == unreal.Guid()
    assert names(calls) == ["cmd"]
    lines = log.all()
    warning = ("VadadiDO", "Warning", "Execute command without delay, DelaySeconds = 0")
    assert lines.index(("LogPython", "Log", "ran at once")) < lines.index(warning)
    editor_host.advance_time(5.0)
    assert names(calls) == ["cmd"]
    assert lib.cancel_delay_call() is False


@pytest.mark.parametrize("repeat_count", [1, 0, -4])
def test_a_repeat_count_of_one_or_less_runs_once_after_the_delay(calls, repeat_count):
    start = editor_host.now()
    assert lib.delay_call(record("cmd"), 0.5, record("finished"), repeat_count) == unreal.Guid()
    editor_host.advance_time(0.4)
    assert calls == []
    editor_host.advance_time(3.0)
    assert names(calls) == ["cmd", "finished"]
    assert calls[0][1] - start == pytest.approx(0.5, abs=1 / 60)


def test_every_repeated_call_gets_a_guid_of_its_own(calls):
    first = lib.delay_call(record("first"), 0.5, "", 2)
    second = lib.delay_call(record("second"), 0.5, "", 2)
    assert unreal.Guid() not in (first, second)
    assert first != second


def test_a_repeated_call_runs_each_delay_with_the_finished_command_after_every_run(calls, log):
    start = editor_host.now()
    lib.delay_call(record("cmd"), 0.5, record("finished"), 2)
    editor_host.advance_time(5.0)
    assert names(calls) == ["cmd", "finished", "cmd", "finished"]
    times = [when - start for _, when in calls]
    assert times[0] == pytest.approx(0.5, abs=1 / 60)
    assert times[2] - times[0] == pytest.approx(0.5, abs=1e-6)

    # After its last run the call holds nothing any more.
    log_start = len(log.all())
    assert lib.cancel_delay_call() is False
    assert ("VadadiDO", "Log", "CancelDelayCall: 0") in log.all()[log_start:]


def test_cancel_stops_only_the_latest_single_shot_and_a_repeated_call(calls):
    lib.delay_call(record("first"), 1.0)
    lib.delay_call(record("second"), 2.0)
    lib.delay_call(record("repeated"), 0.5, "", 10)
    editor_host.advance_time(0.5)
    assert names(calls) == ["repeated"]
    assert lib.cancel_delay_call() is True
    editor_host.advance_time(5.0)
    assert names(calls) == ["repeated", "first"]


def test_cancel_reports_whether_a_held_handle_was_set(calls, log):
    assert lib.cancel_delay_call() is False
    assert plugin_lines(log) == [("Log", "CancelDelayCall: 0"), ("Log", "\tafter: 0")]

    # A single-shot call that has already run still holds its handle.
    lib.delay_call(record("cmd"), 0.25)
    editor_host.advance_time(1.0)
    assert names(calls) == ["cmd"]
    assert lib.cancel_delay_call() is True
    assert lib.cancel_delay_call() is False


def test_a_repeated_call_with_an_empty_command_keeps_firing_silently_until_cancelled(calls, log):
    lib.delay_call("", 0.25, record("finished"), 2)
    editor_host.advance_time(3.0)
    assert calls == []
    log_start = len(log.all())
    assert lib.cancel_delay_call() is True
    assert log.all()[log_start:] == [("VadadiDO", "Log", "CancelDelayCall: 1"), ("VadadiDO", "Log", "\tafter: 0")]


def test_a_repeated_command_that_cancels_every_delayed_call_stops_its_own_call(calls, log):
    lib.delay_call(record("cmd") + "; import unreal; unreal.PythonTestLib.cancel_delay_call()", 0.5, record("finished"), 3)
    editor_host.advance_time(0.5)
    assert names(calls) == ["cmd", "finished"]
    editor_host.advance_time(3.0)
    assert names(calls) == ["cmd", "finished"]
    assert not [line for line in plugin_lines(log) if line[0] != "Log"]


def test_a_delayed_command_may_schedule_the_next_one(calls):
    inner = f"import unreal; unreal.PythonTestLib.delay_call({record('inner')!r}, 0.5)"
    lib.delay_call(record("outer") + "\n" + inner, 0.5)
    editor_host.advance_time(0.5)
    assert names(calls) == ["outer"]
    editor_host.advance_time(0.5)
    assert names(calls) == ["outer", "inner"]


def test_logs_of_the_python_category_read_back_newest_last_and_clear_counts_them(log):
    for index in range(4):
        print(f"captured line {index}")
    lines = lib.get_logs(3, "^LogPython$")
    assert [line.split(": ", 1)[-1] for line in lines] == ["captured line 1", "captured line 2", "captured line 3"]
    assert all("LogPython" in line for line in lines)
    assert lib.get_logs(0) == []

    everything = lib.get_logs()
    assert len(everything) >= 4
    assert lib.clear_log_buffer() == len(everything)
    assert lib.get_logs() == []
    print("after clearing")
    assert [line.split(": ", 1)[-1] for line in lib.get_logs()] == ["after clearing"]
